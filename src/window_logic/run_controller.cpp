#include "window_logic/run_controller.h"

#include <utility>

#include "core/os/regional_settings.h"
#include "core/run/mode_run.h"
#include "core/run/run_error.h"
#include "window_logic/all_or_nothing.h"
#include "window_logic/row_state.h"
#include "window_logic/window_texts.h"

namespace velloran {

// The run's side of the controller, called on the worker thread.
class RunController::WorkerObserver : public RunObserver {
public:
    WorkerObserver(RunController& controller, const DecidedPlan& plan)
        : controller_(controller), plan_(plan) {}

    void Progress(const RunProgress& progress, const RunResult& soFar) override {
        controller_.total_.store(progress.total, std::memory_order_relaxed);
        controller_.done_.store(progress.done, std::memory_order_relaxed);
        if (controller_.rules_.allOrNothing) LookForFailures(progress, soFar);
        // Once every entry is settled the outcomes are final; kept for the
        // summary of a run that an error ends after its renames.
        if (progress.settled == progress.total) outcomes_ = soFar;
    }
    bool CancelRequested() override { return controller_.cancel_.load() || failed_; }

    const std::optional<RunResult>& Outcomes() const { return outcomes_; }

private:
    // "Alles oder nichts": the first failed rename stops the run, so that
    // fewer renames are to be taken back. Each settled entry is looked at once.
    void LookForFailures(const RunProgress& progress, const RunResult& soFar) {
        for (; looked_ < progress.settled && !failed_; ++looked_) {
            failed_ = RenameFailed(plan_, soFar, looked_);
        }
    }

    RunController& controller_;
    const DecidedPlan& plan_;
    std::optional<RunResult> outcomes_;
    std::size_t looked_ = 0;
    bool failed_ = false;
};

RunController::~RunController() {
    CancelAndWait();
}

bool RunController::Start(std::string modeName, ModeRequest request, RunRules rules) {
    if (Running()) return false;
    request_ = std::move(request);
    planOnly_ = false;
    rules_ = rules;
    return Begin(std::move(modeName));
}

bool RunController::Start(std::string modeName, ModePlan plan, RunRules rules) {
    if (Running()) return false;
    plan_ = std::move(plan);
    planOnly_ = false;
    rules_ = rules;
    return Begin(std::move(modeName));
}

bool RunController::Plan(std::string modeName, ModeRequest request) {
    if (Running()) return false;
    request_ = std::move(request);
    planOnly_ = true;
    rules_ = {};
    return Begin(std::move(modeName));
}

// The regional settings are read here, on the view's thread, once a run.
bool RunController::Begin(std::string modeName) {
    modeName_ = std::move(modeName);
    thousandsSeparator_ = os::ThousandsSeparator();
    decimalSeparator_ = os::DecimalSeparator();
    cancel_ = false;
    workerDone_ = false;
    done_ = 0;
    total_ = 0;
    error_.reset();
    planned_.reset();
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
        if (request_) plan_ = PlanMode(*request_, *services_.fileSystem, decimalSeparator_);
        if (!planOnly_) CarryOut(*plan_);
    } catch (const std::exception& error) {
        error_ = error.what();
    }
    workerDone_ = true;
    view_.WakeFromAnyThread();
}

// The renames, then the summary lines; an error that comes after the
// renames (the cache's index rewrite) ends the run with them too.
void RunController::CarryOut(const ModePlan& plan) {
    if (rules_.allOrNothing && CountStates(plan.plan).stopsAllOrNothing > 0) {
        WriteLines(NothingRenamedLines(plan.plan, thousandsSeparator_));
        return;
    }
    total_ = plan.plan.Size();
    WorkerObserver observer(*this, plan.plan);
    RunResult result;
    try {
        result = CarryOutMode(plan, *services_.fileSystem, lines_, observer);
    } catch (const std::exception&) {
        if (observer.Outcomes()) WriteSummary(plan.plan, *observer.Outcomes(), RunEnd::Failed);
        throw;
    }
    if (rules_.allOrNothing && AnyRenameFailed(plan.plan, result)) {
        StopAfterFailure(plan, result);
        return;
    }
    WriteSummary(plan.plan, result, result.cancelled ? RunEnd::Cancelled : RunEnd::Finished);
}

// "Alles oder nichts" after a failed rename: the run's summary, then the
// renames done are taken back where a record of them is at hand.
void RunController::StopAfterFailure(const ModePlan& plan, const RunResult& result) {
    const RunSummary summary = SummarizeRun(plan.plan, result);
    WriteLines(SummaryLines(summary, RunEnd::Stopped, thousandsSeparator_));
    if (services_.takeBack) {
        services_.takeBack(plan, result, lines_);
    } else {
        lines_.AddLogLine(RenamesStayLine(summary.renamed, thousandsSeparator_));
    }
}

void RunController::WriteSummary(const DecidedPlan& plan, const RunResult& result, RunEnd end) {
    WriteLines(SummaryLines(SummarizeRun(plan, result), end, thousandsSeparator_));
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
    std::string text = cancel_      ? CancellingText()
                       : total == 0 ? PreparingText()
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
    if (planOnly_ && !error_ && !cancel_) planned_ = std::move(plan_);
    if (error_) view_.ShowError(WithFullStop(*std::exchange(error_, std::nullopt)));
    request_.reset();
    plan_.reset();
    state_ = State::Idle;
    view_.RunEnded();
}

}  // namespace velloran
