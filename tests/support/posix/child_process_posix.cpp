/*
 * Runs a task in a forked child and brings its text back through a pipe, and can give up root
 * rights for the calling process.
 */
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <string>

#include "support/child_process.h"
#include "support/test_platform.h"

namespace velloran::test {

namespace {

void WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t put = write(fd, text.data() + done, text.size() - done);
        if (put <= 0) return;
        done += static_cast<std::size_t>(put);
    }
}

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, got);
    return text;
}

}  // namespace

std::string RunInChildProcess(const std::function<std::string()>& task, unsigned secondsAllowed) {
    int channel[2];
    if (pipe(channel) != 0) return "pipe failed";
    const pid_t child = fork();
    if (child < 0) return "fork failed";
    if (child == 0) {
        close(channel[0]);
        // When the time runs out, SIGALRM by default ends the child, which closes its pipe end,
        // and the parent appends "[child died]"; 0 sets no limit.
        alarm(secondsAllowed);
        std::string result;
        try {
            result = task();
        } catch (const std::exception& error) {
            result = std::string("unexpected exception: ") + error.what();
        }
        WriteAll(channel[1], result);
        // No exit handlers: the parent's objects (temporary folders) are not
        // the child's to clean up.
        _exit(0);
    }
    // While the parent still held this write end, ReadAll would never see the end of the pipe.
    close(channel[1]);
    std::string result = ReadAll(channel[0]);
    close(channel[0]);
    int status = 0;
    // Waiting comes after reading: a child whose text overfills the pipe blocks in write until the
    // parent reads.
    waitpid(child, &status, 0);
    if (!WIFEXITED(status)) result += " [child died]";
    return result;
}

bool DropRootPrivileges() {
    if (geteuid() != 0) return true;
    // The user goes last, since without root the process could no longer change its groups.
    return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

}  // namespace velloran::test
