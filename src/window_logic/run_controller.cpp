#include "window_logic/run_controller.h"

#include <utility>

#include "core/velloran_core.h"
#include "window_logic/all_or_nothing.h"
#include "window_logic/undo_report.h"
#include "window_logic/window_texts.h"

namespace velloran {

// The run's side of the controller, called on the worker thread.
class RunController::WorkerObserver : public RunObserver {
public:
    explicit WorkerObserver(RunController& controller) : controller_(controller) {}

    void Progress(const RunProgress& progress, const RunResult& soFar) override {
        controller_.total_.store(progress.total, std::memory_order_relaxed);
        controller_.done_.store(progress.done, std::memory_order_relaxed);
        // Once every entry is settled the outcomes are final; kept for the
        // summary of a run that an error ends after its renames.
        if (progress.settled == progress.total && !outcomes_) outcomes_ = soFar;
    }
    bool CancelRequested() override { return controller_.cancel_.load(); }

    const std::optional<RunResult>& Outcomes() const { return outcomes_; }

private:
    RunController& controller_;
    std::optional<RunResult> outcomes_;
};

RunController::~RunController() {
    CancelAndWait();
}

bool RunController::Start(std::string modeName, ModeRequest request, RunRules rules) {
    if (Running()) return false;
    request_ = std::move(request);
    rules_ = rules;
    return Begin(Job::Run, std::move(modeName));
}

bool RunController::Start(std::string modeName, ModePlan plan, RunRules rules) {
    if (Running()) return false;
    plan_ = std::move(plan);
    rules_ = rules;
    return Begin(Job::Run, std::move(modeName));
}

bool RunController::Plan(std::string modeName, ModeRequest request) {
    if (Running()) return false;
    request_ = std::move(request);
    rules_ = {};
    return Begin(Job::PlanRun, std::move(modeName));
}

bool RunController::Undo(std::string title, std::string journalPath) {
    if (Running()) return false;
    journalPath_ = std::move(journalPath);
    return Begin(Job::Undo, std::move(title));
}

bool RunController::PlanUndo(std::string title, std::string journalPath) {
    if (Running()) return false;
    journalPath_ = std::move(journalPath);
    return Begin(Job::PlanUndo, std::move(title));
}

// The regional settings are read here, on the view's thread, once a run.
bool RunController::Begin(Job job, std::string modeName) {
    job_ = job;
    modeName_ = std::move(modeName);
    thousandsSeparator_ = os::ThousandsSeparator();
    decimalSeparator_ = os::DecimalSeparator();
    cancel_ = false;
    workerDone_ = false;
    done_ = 0;
    total_ = 0;
    error_.reset();
    planned_.reset();
    plannedUndo_.reset();
    progressShown_ = false;
    progressDelay_ = services_.progressDelay;
    started_ = services_.clock();
    state_ = State::Running;
    view_.RunStarted();
    worker_ = std::thread([this] { Work(); });
    return true;
}

void RunController::Work() {
    try {
        switch (job_) {
            case Job::Run:
                if (request_) plan_ = PlanMode(*request_, *services_.fileSystem, decimalSeparator_);
                CarryOut(*plan_);
                break;
            case Job::PlanRun:
                plan_ = PlanMode(*request_, *services_.fileSystem, decimalSeparator_);
                break;
            case Job::Undo:
                CarryOutUndo();
                break;
            case Job::PlanUndo:
                undoPlan_ = PreviewUndo(journalPath_, *services_.fileSystem);
                break;
        }
    } catch (const std::exception& error) {
        error_ = error.what();
    }
    workerDone_ = true;
    view_.WakeFromAnyThread();
}

JournalChoice RunController::Journal() const {
    JournalChoice choice;
    choice.storeFolder = services_.journalFolder;
    choice.program = journal::kFromWindow;
    choice.allOrNothing = rules_.allOrNothing;
    return choice;
}

// The renames with their journal, then the summary lines; an error that
// comes after the renames (the cache's index rewrite) ends the run with
// them too. "Alles oder nichts": a plan that refuses a file moves nothing,
// and a rename that fails stops the run, whose renames the core then takes
// back from the journal.
void RunController::CarryOut(const ModePlan& plan) {
    // The core refuses such a plan too; asked first, the log gets the
    // window's words for it and not a line per file.
    if (const std::optional<AllOrNothingCheck> refused = RefusedWhole(plan.plan, Journal())) {
        WriteLines(NothingRenamedLines(plan.plan, *refused, thousandsSeparator_));
        return;
    }
    total_ = plan.plan.Size();
    WorkerObserver observer(*this);
    JournaledRun run;
    try {
        run = CarryOutJournaled(plan, *services_.fileSystem, lines_, observer, Journal());
    } catch (const std::exception&) {
        if (observer.Outcomes()) WriteSummary(plan.plan, *observer.Outcomes(), RunEnding::Failed);
        throw;
    }
    WriteSummary(plan.plan, run.result, EndingOf(run));
    if (run.takenBack) lines_.AddLogLine(TakenBackLine(*run.takenBack, thousandsSeparator_));
    if (run.journalFailed)
        throw RunError(TextOf(CoreText::JournalStoppedTheRun, {run.journalPath}));
}

// The undo's lines are a run's, one per file; the report of how it ended
// follows.
void RunController::CarryOutUndo() {
    WorkerObserver observer(*this);
    const UndoOutcome outcome =
        UndoJournal(journalPath_, *services_.fileSystem, lines_, observer, journal::kFromWindow);
    WriteLines(UndoReport(outcome, thousandsSeparator_));
}

void RunController::WriteSummary(const DecidedPlan& plan, const RunResult& result, RunEnding end) {
    WriteLines(SummaryLines(CountRun(plan, result), end, thousandsSeparator_));
}

void RunController::WriteLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) lines_.AddLogLine(line);
}

void RunController::Cancel() {
    if (state_ != State::Running || cancel_) return;
    cancel_ = true;
    if (progressShown_) view_.ShowProgress(Progress());
}

void RunController::CancelAndWait() {
    if (!Running()) return;
    Cancel();
    if (worker_.joinable()) worker_.join();
    view_.HideProgress();
    state_ = State::Idle;
    request_.reset();
    plan_.reset();
    undoPlan_.reset();
    lines_.Take();
    view_.RunEnded();
}

void RunController::Tick() {
    if (state_ != State::Running) return;
    if (workerDone_) {
        End();
        return;
    }
    const std::string lines = lines_.Take();
    if (!lines.empty()) view_.AddLogLines(lines);
    if (!progressShown_ && services_.clock() - started_ >= progressDelay_) progressShown_ = true;
    if (progressShown_) view_.ShowProgress(Progress());
}

ProgressShown RunController::Progress() const {
    const std::size_t done = done_;
    const std::size_t total = total_;
    std::string text = cancel_      ? TextOf(UiText::Cancelling)
                       : total == 0 ? TextOf(UiText::Preparing)
                                    : ProgressText(done, total, thousandsSeparator_);
    return {modeName_, std::move(text), done, total, cancel_};
}

// The worker is done: the progress dialog goes, the last lines come, then
// the error box if the run ended in an error, and the window is free again.
void RunController::End() {
    state_ = State::Ending;
    worker_.join();
    view_.HideProgress();
    const std::string lines = lines_.Take();
    if (!lines.empty()) view_.AddLogLines(lines);
    if (!error_ && !cancel_) {
        if (job_ == Job::PlanRun) planned_ = std::move(plan_);
        if (job_ == Job::PlanUndo) plannedUndo_ = std::move(undoPlan_);
    }
    if (error_) view_.ShowError(WithFullStop(*std::exchange(error_, std::nullopt)));
    request_.reset();
    plan_.reset();
    undoPlan_.reset();
    state_ = State::Idle;
    view_.RunEnded();
}

}  // namespace velloran
