#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace velloran::cli {

// Where the program writes.
struct Streams {
    std::FILE* out;  // log lines, the dry run's plan, help
    std::FILE* err;  // messages and the progress line
    bool errIsTerminal = false;
};

// The whole program after its start-up: reads the arguments (without the
// program's name), runs the command and returns the exit status
// (core/run/run_status.h). Every error ends here as a line on the error stream.
int RunCommandLine(const std::vector<std::string>& arguments, const Streams& streams);

}  // namespace velloran::cli
