#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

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
    // Takes back the renames of a run, writing what it did to the log; on
    // the worker thread.
    using TakeBack = std::function<void(const ModePlan& plan, const RunResult& result, Log& log)>;

    FileSystem* fileSystem = &SystemFileSystem();
    std::chrono::milliseconds progressDelay{500};
    Clock clock = std::chrono::steady_clock::now;
    // "Alles oder nichts" after a rename failed during the run. The renames
    // can only be taken back from a record of every rename done, cycles'
    // temporary names included (RunObserver::Moved), which is the run's
    // journal; until one is given here, the renames done stay and the log
    // says so.
    TakeBack takeBack;
};

// How a run is to go, chosen before it starts.
struct RunRules {
    // Renames every file or none: a plan that refuses any file does not
    // start, and a run in which a rename fails stops and is taken back.
    bool allOrNothing = false;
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
    bool Start(std::string modeName, ModeRequest request, RunRules rules = {});
    bool Start(std::string modeName, ModePlan plan, RunRules rules = {});
    // Only plans the request on the worker, as a run would, with the same
    // progress dialog and error box; nothing is logged or moved. Once the
    // run has ended, TakePlanned gives the plan (nothing after an error or
    // "Abbrechen").
    bool Plan(std::string modeName, ModeRequest request);
    std::optional<ModePlan> TakePlanned() { return std::exchange(planned_, std::nullopt); }
    bool Running() const { return state_ != State::Idle; }
    // The mode's name of the last run begun.
    const std::string& ModeName() const { return modeName_; }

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
    void StopAfterFailure(const ModePlan& plan, const RunResult& result);
    void WriteSummary(const DecidedPlan& plan, const RunResult& result, RunEnd end);
    void WriteLines(const std::vector<std::string>& lines);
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
    bool planOnly_ = false;
    RunRules rules_;
    // A plan made by Plan(), once its run has ended.
    std::optional<ModePlan> planned_;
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
