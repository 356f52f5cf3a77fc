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

#include "core/velloran_core.h"
#include "window_logic/log_batch.h"
#include "window_logic/run_summary.h"
#include "window_logic/window_view.h"

namespace velloran {

// What a run needs from outside, passed in so that tests can give their own:
// the file system, how long a run goes before its progress dialog shows
// (read at each start), and where the runs' journals are kept.
struct RunServices {
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    FileSystem* fileSystem = &SystemFileSystem();
    std::chrono::milliseconds progressDelay{500};
    Clock clock = std::chrono::steady_clock::now;
    // The folder of the journals (ending in the separator): every run is
    // journaled there, and undo and the history find the runs there. Empty:
    // the user's state folder, which the command line uses too, so that a
    // run of either can be undone by the other.
    std::string journalFolder;
};

// How a run is to go, chosen before it starts.
struct RunRules {
    // Renames every file or none: a plan that refuses any file does not
    // start, and a run in which a rename fails stops and is taken back from
    // its journal.
    bool allOrNothing = false;
};

// Runs one mode at a time off the view's thread, each run written ahead
// into its journal (CarryOutJournaled), and takes runs back from their
// journals the same way. The plan and the renames go to a worker thread; on the view's thread,
// Tick() hands the run's log lines to the view in batches and, once the run has lasted the progress
// delay, keeps a progress dialog up to date. While a run lasts the view
// takes no input, so that no second run starts and no setting changes
// under it. The run's log ends with its summary (SummaryLines).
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
    // Takes back the run of a journal, as UndoJournal does, with the same
    // progress dialog and cancel as a run: the log gets each file's lines,
    // then how the undo ended (UndoReport).
    bool Undo(std::string title, std::string journalPath);
    // Only plans that undo, for its preview; once the run has ended,
    // TakePlannedUndo gives the plan (nothing after an error or "Abbrechen").
    bool PlanUndo(std::string title, std::string journalPath);
    std::optional<UndoPreview> TakePlannedUndo() {
        return std::exchange(plannedUndo_, std::nullopt);
    }
    // The journal of the undo, or of its plan, last begun.
    const std::string& JournalPath() const { return journalPath_; }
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
    enum class Job { Run, PlanRun, Undo, PlanUndo };

    bool Begin(Job job, std::string modeName);
    void Work();
    void CarryOut(const ModePlan& plan);
    void CarryOutUndo();
    JournalChoice Journal() const;
    void WriteSummary(const DecidedPlan& plan, const RunResult& result, RunEnding end);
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
    std::string journalPath_;
    std::optional<UndoPreview> undoPlan_;
    Job job_ = Job::Run;
    RunRules rules_;
    // A plan made by Plan() or PlanUndo(), once its run has ended.
    std::optional<ModePlan> planned_;
    std::optional<UndoPreview> plannedUndo_;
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
