#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The real velloran-cli, started as a child process the way a shell starts
// it: arguments as bytes, standard input from bytes, output caught whole.
namespace velloran::test {

struct ProgramRun {
    int status = -1;  // the exit status; 128 + N when signal N ended it
    std::string out;
    std::string err;
    // The most memory the program held at once, in KiB (Linux; 0 elsewhere).
    long peakMemoryKiB = 0;
};

// Runs the program in `folder` (the test's own current folder when empty)
// and waits for it.
ProgramRun RunCli(const std::vector<std::string>& arguments, const std::string& input = "",
                  const std::string& folder = "");

// Runs the program, interrupts it as Ctrl+C does once `ready` says so (it
// is asked over and over), and waits for it. Its standard output is a pipe
// that is not read until then, so the program stops at its next log line
// and cannot finish before the interrupt comes, however fast the disk.
ProgramRun RunCliAndInterrupt(const std::vector<std::string>& arguments,
                              const std::function<bool()>& ready);

// Runs the program in `folder` with `input` on its standard input, and kills
// it with SIGKILL once `when` says so (it is asked over and over), unless it
// ended before; waits for it. Its status is 128 + 9 when the kill ended it.
ProgramRun RunCliAndKill(const std::vector<std::string>& arguments, const std::string& input,
                         const std::string& folder, const std::function<bool()>& when);

// Runs a program (the real velloran-cli when `program` is empty) on a
// pseudo-terminal, as a shell in a terminal window starts it: its standard
// input, output and error are the terminal. `out` holds what the terminal
// showed, line ends as "\n".
ProgramRun RunInTerminal(const std::vector<std::string>& arguments, const std::string& folder = "",
                         const std::string& program = "");

// Runs the program, waits until it blocks reading its input (standard input
// on a terminal, or a file it opened), interrupts it as Ctrl+C does and
// waits for it. A program that does not end within a minute is killed
// (status 128 + 9).
ProgramRun RunCliAndInterruptWhileReading(const std::vector<std::string>& arguments,
                                          bool inputOnTerminal, const std::string& folder = "");

// Linux only: runs the program, interrupts it as Ctrl+C does as soon as it
// has the file at `path` open, and waits for it (at most a minute, then it
// is killed: status 128 + 9).
ProgramRun RunCliAndInterruptOnceOpen(const std::vector<std::string>& arguments,
                                      const std::string& path);

// Runs the program with its standard output a pipe that is closed after
// `lines` lines were read from it, as "| head -n LINES" does, and waits for
// it.
ProgramRun RunCliIntoClosedPipe(const std::vector<std::string>& arguments, const std::string& input,
                                const std::string& folder, int lines);

// Linux only: runs the program as RunCli does, but as the unprivileged
// user "nobody" when the test runs as root (as it is when not root).
ProgramRun RunCliAsNobody(const std::vector<std::string>& arguments, const std::string& folder);

// Windows only: runs the program in `folder` on the test's own console, as
// cmd.exe starts it: its standard streams are the console.
ProgramRun RunCliOnConsole(const std::vector<std::string>& arguments, const std::string& folder);

// The variable the program reads its state folder from (XDG_STATE_HOME;
// LOCALAPPDATA on Windows) as this process holds it, nullopt when unset;
// the programs started later inherit what is set.
std::optional<std::string> StateHomeVariable();
void SetStateHomeVariable(const std::optional<std::string>& value);

// The folder of the journals in that state folder.
std::string JournalsIn(const std::string& stateHome);

}  // namespace velloran::test
