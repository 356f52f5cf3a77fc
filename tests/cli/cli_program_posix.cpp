/*
 * Starts a program as a child of the test with fork and execv, steers it with signals, pipes or a
 * pseudo-terminal, and gathers its output and exit status into a ProgramRun. The runners share one
 * path: scratch files or a pipe become the child's standard streams, Start or StartInTerminal
 * launches it, and a wait helper reaps it and turns the raw wait status into a shell's number.
 * Where output goes to a scratch file it is read after the wait; where it goes to a pipe, the pipe
 * is emptied or closed before the wait, since a child blocked on a full pipe cannot end.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <thread>

#include "cli/cli_program.h"
#include "cli/cli_test_helpers.h"
#include "support/child_process.h"
#include "support/test_platform.h"

namespace velloran::test {

namespace {

// A file that disappears when the object goes: standard input and the
// output of a child.
class ScratchFile {
public:
    ScratchFile() {
        char pattern[] = "/tmp/velloran-cli-test-XXXXXX";
        fd_ = mkstemp(pattern);
        // A constructor that throws here leaves no object, so the destructor never runs on a bad
        // descriptor.
        if (fd_ < 0) throw std::runtime_error("mkstemp failed");
        path_ = pattern;
    }
    ~ScratchFile() {
        close(fd_);
        unlink(path_.c_str());
    }
    // The destructor closes the descriptor and removes the file, so a copy would do both a second
    // time.
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    int Fd() const { return fd_; }
    std::string Content() const {
        std::string text;
        ReadWholeFile(path_, text);
        return text;
    }
    // Writes by path and not through fd_, so the descriptor's offset stays at the start and a
    // child that gets it as standard input reads the text from its first byte.
    void Write(const std::string& text) const { WriteWholeFile(path_, text); }

private:
    int fd_;
    std::string path_;
};

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, got);
    return text;
}

// The pointers lead into the strings of `words`, which must outlive the result and stay unchanged
// until execv; the closing null pointer is how execv finds the end.
std::vector<char*> ArgumentVector(std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    return argv;
}

std::vector<std::string> CliWords(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{VELLORAN_CLI_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return words;
}

// Starts the program with the three descriptors as its standard streams.
pid_t Start(const std::vector<std::string>& arguments, int in, int out, int err,
            const std::string& folder, bool asNobody = false) {
    std::vector<std::string> words = CliWords(arguments);
    std::vector<char*> argv = ArgumentVector(words);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        // A failure before the program starts shows only as exit status 126 or 127. _exit leaves
        // without running the test process's exit handlers or flushing its copied output buffers a
        // second time.
        if (asNobody && !DropRootPrivileges()) _exit(126);
        if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(127);
        dup2(in, 0);
        // The copies dup2 makes stay open across execv even when the original is marked
        // close-on-exec, as the pipe of RunCliIntoClosedPipe is.
        dup2(out, 1);
        dup2(err, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

int StatusOf(int status) {
    // An exit with 2 gives 2; an end by SIGKILL, signal 9, gives 128 + 9 = 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int Wait(pid_t child, long* peakMemoryKiB = nullptr) {
    int status = 0;
    struct rusage usage {};
    wait4(child, &status, 0, &usage);
    if (peakMemoryKiB != nullptr) *peakMemoryKiB = usage.ru_maxrss;
    return StatusOf(status);
}

// Waits for the child at most a minute, then kills it.
int WaitAtMostAMinute(pid_t child) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // The killed child still has to be reaped; its status is then 137, unless it ended by
            // itself just before the signal.
            return Wait(child);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return StatusOf(status);
}

// Whether the child waits in a read() call now, as the kernel tells.
bool BlockedInRead(pid_t child) {
    std::string call;
    ReadWholeFile("/proc/" + std::to_string(child) + "/syscall", call);
    // The file starts with the number of the system call the child is blocked in. The space closes
    // the number: where read is 3, a line starting with "36 " does not match.
    return call.starts_with(std::to_string(SYS_read) + " ");
}

// Whether the child has the file open now, as the kernel tells.
bool HasOpen(pid_t child, const std::string& path) {
    const std::string fds = "/proc/" + std::to_string(child) + "/fd/";
    std::error_code error;
    // With an error code, a child that has already gone gives an empty listing instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(fds, error)) {
        std::error_code unreadable;
        // The link holds the full path as the kernel knows it, so `path` must be absolute and free
        // of symbolic links to match.
        if (std::filesystem::read_symlink(entry.path(), unreadable) == path) return true;
    }
    return false;
}

// The terminal shows "\r\n" for each line end.
std::string AsLines(std::string shown) {
    for (std::size_t at = shown.find("\r\n"); at != std::string::npos;
         at = shown.find("\r\n", at)) {
        // Only the "\r" goes, so `at` now stands on the "\n" and the search goes on from there.
        shown.erase(at, 1);
    }
    return shown;
}

// Starts the words as a program on a new pseudo-terminal; the terminal's
// other end is returned in `terminal`.
pid_t StartInTerminal(std::vector<std::string> words, const std::string& folder, int& terminal) {
    std::vector<char*> argv = ArgumentVector(words);
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child < 0) throw std::runtime_error("forkpty failed");
    if (child == 0) {
        if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(127);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

}  // namespace

std::optional<std::string> StateHomeVariable() {
    // A variable that is set but empty comes back as an empty string, not as nullopt, so that a
    // test can restore exactly what it found.
    if (const char* value = std::getenv("XDG_STATE_HOME")) return value;
    return std::nullopt;
}

void SetStateHomeVariable(const std::optional<std::string>& value) {
    if (value) {
        setenv("XDG_STATE_HOME", value->c_str(), 1);
    } else {
        unsetenv("XDG_STATE_HOME");
    }
}

std::string JournalsIn(const std::string& stateHome) {
    // Both "/s" and "/s/" give "/s/velloran/".
    return stateHome + (stateHome.ends_with('/') ? "" : "/") + "velloran/";
}

ProgramRun RunCli(const std::vector<std::string>& arguments, const std::string& input,
                  const std::string& folder) {
    const ScratchFile in, out, err;
    in.Write(input);
    ProgramRun run;
    // The output goes to files, which do not fill up as a pipe does, so the child can be waited
    // for before anything is read.
    run.status = Wait(Start(arguments, in.Fd(), out.Fd(), err.Fd(), folder), &run.peakMemoryKiB);
    run.out = out.Content();
    run.err = err.Content();
    return run;
}

ProgramRun RunCliAsNobody(const std::vector<std::string>& arguments, const std::string& folder) {
    const ScratchFile in, out, err;
    ProgramRun run;
    // The streams were opened by the test's own user and are handed over open, so the child needs
    // no rights to the scratch files themselves.
    run.status = Wait(Start(arguments, in.Fd(), out.Fd(), err.Fd(), folder, true));
    run.out = out.Content();
    run.err = err.Content();
    return run;
}

ProgramRun RunCliAndInterrupt(const std::vector<std::string>& arguments,
                              const std::function<bool()>& ready) {
    const ScratchFile in, err;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
    // A small pipe fills early, so the child soon blocks in a write until ReadAll empties it.
    fcntl(pipeEnds[1], F_SETPIPE_SZ, 4096);
    const pid_t child = Start(arguments, in.Fd(), pipeEnds[1], err.Fd(), "");
    // While this process held a writing end, ReadAll would never see the end of the output.
    close(pipeEnds[1]);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!ready() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    // Sent after a minute at the latest, even if `ready` never said yes.
    kill(child, SIGINT);
    ProgramRun run;
    run.out = ReadAll(pipeEnds[0]);
    close(pipeEnds[0]);
    run.status = Wait(child);
    run.err = err.Content();
    return run;
}

ProgramRun RunCliAndKill(const std::vector<std::string>& arguments, const std::string& input,
                         const std::string& folder, const std::function<bool()>& when) {
    const ScratchFile in, out, err;
    in.Write(input);
    const pid_t child = Start(arguments, in.Fd(), out.Fd(), err.Fd(), folder);
    int status = 0;
    pid_t ended = 0;
    // The child is checked before `when` is asked. A nonzero result means it has been reaped, so
    // its number may no longer be signalled or waited for.
    while ((ended = waitpid(child, &status, WNOHANG)) == 0 && !when()) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ProgramRun run;
    if (ended == 0) {
        // If the child ended since the last check it is not reaped yet, so the signal does no harm
        // and Wait returns its own status.
        kill(child, SIGKILL);
        run.status = Wait(child);
    } else {
        run.status = StatusOf(status);
    }
    run.out = out.Content();
    run.err = err.Content();
    return run;
}

ProgramRun RunInTerminal(const std::vector<std::string>& arguments, const std::string& folder,
                         const std::string& program) {
    std::vector<std::string> words = CliWords(arguments);
    if (!program.empty()) words.front() = program;
    int terminal = -1;
    const pid_t child = StartInTerminal(words, folder, terminal);
    ProgramRun run;
    // Reads until the terminal's other end is closed, and so before the wait: a program with much
    // to show would otherwise block on a full terminal.
    run.out = AsLines(ReadAll(terminal));
    close(terminal);
    run.status = Wait(child);
    return run;
}

ProgramRun RunCliAndInterruptWhileReading(const std::vector<std::string>& arguments,
                                          bool inputOnTerminal, const std::string& folder) {
    const ScratchFile in, out, err;
    int terminal = -1;
    const pid_t child = inputOnTerminal ? StartInTerminal(CliWords(arguments), folder, terminal)
                                        : Start(arguments, in.Fd(), out.Fd(), err.Fd(), folder);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!BlockedInRead(child) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    kill(child, SIGINT);
    ProgramRun run;
    run.status = WaitAtMostAMinute(child);
    // On the terminal both output streams arrive mixed in `out`, and `err` stays empty.
    if (inputOnTerminal) {
        run.out = AsLines(ReadAll(terminal));
        close(terminal);
    } else {
        run.out = out.Content();
        run.err = err.Content();
    }
    return run;
}

ProgramRun RunCliAndInterruptOnceOpen(const std::vector<std::string>& arguments,
                                      const std::string& path) {
    const ScratchFile in, out, err;
    const pid_t child = Start(arguments, in.Fd(), out.Fd(), err.Fd(), "");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!HasOpen(child, path) && std::chrono::steady_clock::now() < deadline) {
        // Yields instead of sleeping, as the file may be open only briefly.
        std::this_thread::yield();
    }
    kill(child, SIGINT);
    ProgramRun run;
    run.status = WaitAtMostAMinute(child);
    run.out = out.Content();
    run.err = err.Content();
    return run;
}

ProgramRun RunCliIntoClosedPipe(const std::vector<std::string>& arguments, const std::string& input,
                                const std::string& folder, int lines) {
    const ScratchFile in, err;
    in.Write(input);
    // Its reading end must not stay open in the child: the pipe would never
    // be closed.
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    fcntl(pipeEnds[1], F_SETPIPE_SZ, 4096);
    const pid_t child = Start(arguments, in.Fd(), pipeEnds[1], err.Fd(), folder);
    close(pipeEnds[1]);
    ProgramRun run;
    char c;
    // One byte at a time, so nothing past the last wanted line is taken. With `lines` at 0 the
    // pipe is closed unread; a program that ends early ends the loop too.
    while (lines > 0 && read(pipeEnds[0], &c, 1) == 1) {
        run.out += c;
        if (c == '\n') --lines;
    }
    // Must come before the wait: it makes the child's next write fail, where an open but unread
    // pipe would leave it blocked once full.
    close(pipeEnds[0]);
    run.status = WaitAtMostAMinute(child);
    run.err = err.Content();
    return run;
}

}  // namespace velloran::test
