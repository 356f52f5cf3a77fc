#pragma once

#include <string>

#include "run_error.h"

namespace velloran::cli {

// The line that standard error shows for a message: "velloran-cli: " and
// the message as the window's error box shows it, with a full stop added
// when the message is not empty and its last byte, as an unsigned 8-bit
// code, lies above that of "." (0x2E). The rule is the error box's own
// (ErrorBoxText in src/window), repeated here because this program links
// no Qt.
std::string ErrorLine(const std::string& message);

// Wrong use of the program: the message says what is wrong and where the
// help is, so that ErrorLine needs to add nothing.
class UsageError : public RunError {
public:
    explicit UsageError(const std::string& problem)
        : RunError(problem + " (Hilfe: velloran-cli --help)") {}
};

}  // namespace velloran::cli
