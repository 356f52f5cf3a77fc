#pragma once

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>

#include "core/plan/rename_plan.h"
#include "core/run/executor.h"
#include "core/run/log.h"
#include "core/run/run_error.h"
#include "core/run/run_status.h"
#include "core/text/quoted.h"

// What the program writes: log lines, messages, the progress line, the dry
// run's plan, and its exit status.

namespace velloran::cli {

// The line that standard error shows for a message: "velloran-cli: " and
// the message as the window's error box shows it (WithFullStop).
std::string ErrorLine(const std::string& message);

// The run's log lines on a stream (standard output), each ended by a line
// feed, byte for byte as the window's log pane gets them; or, as messages,
// each as ErrorLine writes it (standard error). They are gathered and go
// out in one write per Flush, so that 200,000 lines do not cost 200,000
// system calls.
class StreamLog : public Log {
public:
    enum class Kind { LogLines, Messages };

    explicit StreamLog(std::FILE* out, Kind kind = Kind::LogLines) : out_(out), kind_(kind) {}
    ~StreamLog() override { Flush(); }
    StreamLog(const StreamLog&) = delete;
    StreamLog& operator=(const StreamLog&) = delete;

    void AddLogLine(const std::string& text) override {
        if (kind_ == Kind::Messages) {
            pending_ += ErrorLine(text);
        } else {
            pending_ += text;
            pending_ += '\n';
        }
    }
    void Flush() {
        if (pending_.empty()) return;
        std::fwrite(pending_.data(), 1, pending_.size(), out_);
        std::fflush(out_);
        pending_.clear();
    }

private:
    std::FILE* out_;
    Kind kind_;
    std::string pending_;
};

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

// The plan as a dry run prints it: one line per entry, in the plan's (the
// log's) order, fields separated by tabs, paths and names written with
// EscapeName:
//
//   umbenennen  PATH  NEW-NAME           the file would get the name
//   bleibt      PATH  NEW-NAME           it bears the name already
//   abgelehnt   PATH  NEW-NAME  REASON   the plan gives it no new name
//   fehlt       PATH  NEW-NAME           cache: no cached file bears the key
//   ohne-Zahl   PATH                     rename: no digit, nothing asked
//
// Whether a name is taken by a file outside the selection shows only in a
// real run: the plan does not look.
std::string DryRunText(const DecidedPlan& plan);

// Why the plan refuses an entry, in words.
std::string RefusalText(Refusal refusal);

}  // namespace velloran::cli
