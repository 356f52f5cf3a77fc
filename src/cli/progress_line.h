#pragma once

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>

namespace velloran::cli {

// "n von m Dateien" on one line of standard error, written anew in place
// (carriage return), once the run has lasted half a second: a short run
// shows nothing, and neither does a run whose standard error is no
// terminal (a file, a pipe, a log of a nightly job).
class ProgressLine {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // The time counts from here.
    ProgressLine(std::FILE* out, bool terminal, Clock clock = std::chrono::steady_clock::now);
    ~ProgressLine() { Hide(); }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void Show(std::size_t done, std::size_t total);
    // Blanks the line, so that other output starts on a clean line.
    void Hide();

private:
    std::FILE* out_;
    bool terminal_;
    Clock clock_;
    std::chrono::steady_clock::time_point start_;
    std::size_t shownLength_ = 0;  // 0: nothing shown
};

}  // namespace velloran::cli
