#pragma once

#include <string>

#include "run_error.h"

namespace velloran::cli {

// The line that standard error shows for a message: "velloran-cli: " and
// the message as the window's error box shows it (WithFullStop).
std::string ErrorLine(const std::string& message);

// Wrong use of the program: the message says what is wrong and where the
// help is, so that ErrorLine needs to add nothing.
class UsageError : public RunError {
public:
    explicit UsageError(const std::string& problem)
        : RunError(problem + " (Hilfe: velloran-cli --help)") {}
};

}  // namespace velloran::cli
