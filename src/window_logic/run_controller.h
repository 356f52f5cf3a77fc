#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "core/os/file_system.h"
#include "core/plan/mode_plan.h"
#include "window_logic/log_batch.h"
#include "window_logic/run_summary.h"
#include "window_logic/window_view.h"

namespace velloran {

// What a run needs from outside, passed in so that tests can give their own:
// the file system, and how long a run goes before its progress dialog shows
// (read at each start).
struct RunServices {
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    FileSystem* fileSystem = &SystemFileSystem();
    std::chrono::milliseconds progressDelay{500};
    Clock clock = std::chrono::steady_clock::now;
};

// Runs one mode at a time off the view's thread. The plan and the renames
// go to a worker thread; on the view's thread, Tick() hands the run's log
// lines to the view in batches and, once the run has lasted the progress
// delay, keeps a progress dialog up to date. While a run lasts the view
// takes no input, so that no second run starts and no setting changes
// under it. The run's log ends with its summary (RunSummary).
class RunController {
public:
    RunController(WindowView& view, RunServices& services) : view_(view), services_(services) {}
    ~RunController();
    RunController(const RunController&) = delete;
    RunController& operator=(const RunController&) = delete;

    // Starts a run unless one is going: of a request, which the worker plans
    // first (the cache mode reads its index there), or of a plan made
    // before. The mode's name titles the progress dialog. Returns whether
    // it started.
    bool Start(std::string modeName, ModeRequest request);
    bool Start(std::string modeName, ModePlan plan);
    bool Running() const { return state_ != State::Idle; }

    // Asks the run to stop at the next point where the core may stop:
    // between two renames, never inside a cycle.
    void Cancel();
    bool CancelRequested() const { return cancel_.load(); }
    // For the window's end: cancels the run and waits until the core has
    // stopped. Nothing more is shown of the run.
    void CancelAndWait();

    // On the view's thread, on its timer and when woken: the lines so far,
    // the progress, and once the worker is done, the run's end.
    void Tick();

private:
    class WorkerObserver;
    enum class State { Idle, Running, Ending };

    bool Begin(std::string modeName);
    void Work();
    void CarryOut(const ModePlan& plan);
    void WriteSummary(const DecidedPlan& plan, const RunResult& result, RunEnd end);
    ProgressShown Progress() const;
    void End();

    WindowView& view_;
    RunServices& services_;
    State state_ = State::Idle;
    std::string modeName_;
    std::string thousandsSeparator_;
    std::string decimalSeparator_;
    std::chrono::steady_clock::time_point started_;
    std::chrono::milliseconds progressDelay_{};
    bool progressShown_ = false;
    // The worker's; handed over before it starts.
    std::optional<ModeRequest> request_;
    std::optional<ModePlan> plan_;
    std::thread worker_;
    // Shared with the worker thread.
    LogBatch lines_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> workerDone_{false};
    std::atomic<std::size_t> done_{0};
    std::atomic<std::size_t> total_{0};
    // Written by the worker before it ends, read after it ended.
    std::optional<std::string> error_;
};

}  // namespace velloran
