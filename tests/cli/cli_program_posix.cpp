#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "cli/cli_program.h"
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
        if (fd_ < 0) throw std::runtime_error("mkstemp failed");
        path_ = pattern;
    }
    ~ScratchFile() {
        close(fd_);
        unlink(path_.c_str());
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    int Fd() const { return fd_; }
    std::string Content() const {
        std::string text;
        ReadWholeFile(path_, text);
        return text;
    }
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

// Starts the program with the three descriptors as its standard streams.
pid_t Start(const std::vector<std::string>& arguments, int in, int out, int err,
            const std::string& folder) {
    std::vector<std::string> words{VELLORAN_CLI_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

int Wait(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

ProgramRun RunCli(const std::vector<std::string>& arguments, const std::string& input,
                  const std::string& folder) {
    const ScratchFile in, out, err;
    in.Write(input);
    ProgramRun run;
    run.status = Wait(Start(arguments, in.Fd(), out.Fd(), err.Fd(), folder));
    run.out = out.Content();
    run.err = err.Content();
    return run;
}

ProgramRun RunCliAndInterrupt(const std::vector<std::string>& arguments,
                              const std::string& journal) {
    const ScratchFile in, err;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
    fcntl(pipeEnds[1], F_SETPIPE_SZ, 4096);
    const pid_t child = Start(arguments, in.Fd(), pipeEnds[1], err.Fd(), "");
    close(pipeEnds[1]);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::string text;
    while (text.find("\nrename\t") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
        text.clear();
        ReadWholeFile(journal, text);
    }
    kill(child, SIGINT);
    ProgramRun run;
    run.out = ReadAll(pipeEnds[0]);
    close(pipeEnds[0]);
    run.status = Wait(child);
    run.err = err.Content();
    return run;
}

}  // namespace velloran::test
