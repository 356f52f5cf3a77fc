#pragma once

#include <string>
#include <vector>

// The real velloran-cli, started as a child process the way a shell starts
// it: arguments as bytes, standard input from bytes, output caught whole.
namespace velloran::test {

struct ProgramRun {
    int status = -1;  // the exit status; 128 + N when signal N ended it
    std::string out;
    std::string err;
};

// Runs the program in `folder` (the test's own current folder when empty)
// and waits for it.
ProgramRun RunCli(const std::vector<std::string>& arguments, const std::string& input = "",
                  const std::string& folder = "");

// Runs the program, interrupts it as Ctrl+C does once the journal shows a
// rename, and waits for it. Its standard output is a pipe that is not read
// until then, so the program stops at its next log line and cannot finish
// before the interrupt comes, however fast the disk.
ProgramRun RunCliAndInterrupt(const std::vector<std::string>& arguments,
                              const std::string& journal);

}  // namespace velloran::test
