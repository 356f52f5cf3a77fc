#pragma once

#include <string>
#include <vector>

namespace velloran::cli {

// The whole program after its entry point has turned the system's arguments
// into bytes (on Windows WTF-8): the process and console set up, the
// command line run on the standard streams. Returns the exit status.
int RunProgram(const std::vector<std::string>& arguments);

}  // namespace velloran::cli
