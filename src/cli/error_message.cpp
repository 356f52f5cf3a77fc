#include "error_message.h"

namespace velloran::cli {

std::string ErrorLine(const std::string& message) {
    std::string line = "velloran-cli: ";
    line.append(message);
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') line += '.';
    line += '\n';
    return line;
}

}  // namespace velloran::cli
