#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

#include "cli/cli_texts.h"
#include "cli/console/console.h"
#include "core/velloran_core.h"

namespace velloran::cli::console {

namespace {

std::atomic<bool> waitForSafePoint{false};
std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs lock-free flags");

extern "C" void OnInterrupt(int /*signal*/) {
    if (waitForSafePoint.load()) {
        interrupted.store(true);
        return;
    }
    // Only what a signal handler may call: write and _exit.
    const std::string_view message = StaticTextOf(CliText::InterruptedBeforeRenames);
    if (write(STDERR_FILENO, message.data(), message.size()) < 0) {
        // Nobody to tell.
    }
    _exit(kCancelled);
}

}  // namespace

void CatchInterrupts() {
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    // A write to a full pipe or a slow terminal is resumed, not cut short.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
}

void WaitForASafePointOnInterrupt() {
    waitForSafePoint.store(true);
}

bool InterruptRequested() {
    return interrupted.load();
}

void TakeClosedOutputAsAnError() {
    signal(SIGPIPE, SIG_IGN);
}

bool StandardErrorIsTerminal() {
    return isatty(STDERR_FILENO) == 1;
}

void UseBinaryStreams() {
    // Linux's streams are bytes already.
}

bool WriteText(std::FILE* stream, std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
           std::fflush(stream) == 0;
}

std::FILE* OpenForReading(const std::string& path) {
    return std::fopen(path.c_str(), "rb");
}

std::optional<std::uint64_t> RegularFileSize(std::FILE* stream) {
    struct stat info {};
    if (fstat(fileno(stream), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

}  // namespace velloran::cli::console
