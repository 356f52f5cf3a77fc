#pragma once

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/velloran_core.h"

// What the program writes: log lines, messages, the progress line, the dry
// run's plan, and its exit status.

namespace velloran::cli {

// The line that standard error shows for a message: "velloran-cli: " and
// the message as the window's error box shows it (WithFullStop).
std::string ErrorLine(const std::string& message);

// The run's log lines on a stream (standard output), each ended by a line
// feed, byte for byte as the window's log pane gets them; or, as messages,
// each as ErrorLine writes it (standard error); or nowhere (a null stream:
// --quiet). They are gathered and go out in one write per Flush, so that
// 200,000 lines do not cost 200,000 system calls.
class StreamLog : public Log {
public:
    enum class Kind { LogLines, Messages };

    explicit StreamLog(std::FILE* out, Kind kind = Kind::LogLines) : out_(out), kind_(kind) {}
    ~StreamLog() override { Flush(); }
    StreamLog(const StreamLog&) = delete;
    StreamLog& operator=(const StreamLog&) = delete;

    void AddLogLine(const std::string& text) override;
    void Flush();
    // Whether a write failed (its reader closed the pipe, the disk is full):
    // nothing goes out any more, and the run has to stop.
    bool Failed() const { return error_ != 0; }
    // Why, as the system said (errno).
    int Error() const { return error_; }

private:
    std::FILE* out_;
    Kind kind_;
    std::string pending_;
    int error_ = 0;
};

// "n von m Dateien" on one line of standard error, written anew in place
// (carriage return), once the run has lasted half a second: a short run
// shows nothing, and neither does a run whose standard error is no
// terminal (a file, a pipe, a log of a nightly job).
class ProgressLine {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // The time counts from here. Counts are grouped by `separator`.
    ProgressLine(std::FILE* out, bool terminal, std::string separator,
                 Clock clock = std::chrono::steady_clock::now);
    ~ProgressLine() { Hide(); }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void Show(std::size_t done, std::size_t total);
    // Blanks the line, so that other output starts on a clean line.
    void Hide();

private:
    std::FILE* out_;
    bool terminal_;
    std::string separator_;
    Clock clock_;
    std::chrono::steady_clock::time_point start_;
    std::size_t shownLength_ = 0;  // 0: nothing shown
};

// Entry i of the plan as a dry run prints it, without its line break: one
// line per entry, in the plan's (the log's) order, fields separated by tabs,
// paths and names written with ShownPath (as the journal writes them, on
// Windows as Windows paths):
//
//   umbenennen  PATH  NEW-NAME           the file would get the name
//   bleibt      PATH  NEW-NAME           it bears the name already
//   abgelehnt   PATH  NEW-NAME  REASON   the plan gives it no new name
//   fehlt       PATH  [NEW-NAME]         no file bears the path (the cache:
//                                        no cached file bears the key)
//   doppelt     PATH  NEW-NAME           the file of an earlier line: it fares
//                                        as that one
//   ohne-Zahl   PATH                     rename: no digit, nothing asked
//
// The plan reads each folder as the run does: a name taken by a file,
// folder or link outside the selection is refused here already.
std::string DryRunLine(const DecidedPlan& plan, std::size_t i);

// Why entry i kept its name or bears another than asked, as a message for
// standard error ("PATH: REASON"): the system's reason for a rename that
// failed on disk, the plan's for one it refused. Nothing for an entry that
// is as asked, was not reached, or whose log line says it already (the
// cache's " Not found").
std::optional<std::string> NotRenamedMessage(const DecidedPlan& plan, const RunResult& result,
                                             std::size_t i);

// The line that ends a run, from the core's counts (CountOutcomes) grouped
// by `separator`: "99.998 umbenannt, 2 nicht umbenannt", and how many bore
// their names already ("schon so benannt") or held no digit ("ohne Zahl"),
// where there are any.
std::string RunSummary(const RunCounts& counts, std::string_view separator);

}  // namespace velloran::cli
