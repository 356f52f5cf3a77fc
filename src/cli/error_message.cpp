/*
 * Puts the program's name before a message and ends it as a line.
 */
#include "error_message.h"

namespace velloran::cli {

std::string ErrorLine(const std::string& message) {
    std::string line = "velloran-cli: ";
    line.append(WithFullStop(message));
    line += '\n';
    return line;
}

}  // namespace velloran::cli
