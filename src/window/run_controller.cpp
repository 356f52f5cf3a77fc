/*
 * Carries a run from the window's thread to a worker and back. Start resets the shared state, then
 * starts the thread and both timers; the worker reports through atomics and the log, and as its
 * last act posts WorkerDone to the window's thread. WorkerDone and CancelAndWait are the two ways
 * a run ends, and both join the thread before they read or clear what it wrote. A run counts as
 * going until that join, even when its job has already returned.
 */
#include "window/run_controller.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "window/error_box.h"
#include "window/progress_dialog.h"
#include "window/run_texts.h"

namespace velloran {

namespace {

// How often the log pane and the progress dialog catch up with the run:
// often enough to look live, rarely enough that repainting costs the run
// next to nothing.
constexpr std::chrono::milliseconds kTickInterval{100};

// A new value takes effect at the next Start; a delay already counting down keeps its old one.
std::chrono::milliseconds progressDelayNow{500};

bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The run's side of the controller, called on the worker thread.
class RunController::WorkerObserver : public RunObserver {
public:
    explicit WorkerObserver(RunController& controller) : controller_(controller) {}

    void Progress(const RunProgress& progress, const RunResult& soFar) override {
        // Relaxed order is enough during the run, as the counts are just displayed; WriteLastLines
        // reads the total after the join.
        controller_.total_.store(progress.total, std::memory_order_relaxed);
        controller_.done_.store(progress.done, std::memory_order_relaxed);
        // Only a cancel leaves entries NotAttempted; once every entry is
        // settled, their number is final.
        if (progress.settled == progress.total) {
            // A plain write, since the window's thread reads the number after joining. If a cancel
            // leaves 60 of 100 outcomes NotAttempted, it becomes 60.
            controller_.untouched_ = static_cast<std::size_t>(std::count_if(
                soFar.outcomes.begin(), soFar.outcomes.end(),
                [](const FileOutcome& o) { return o.kind == RenameOutcome::NotAttempted; }));
        }
    }
    bool CancelRequested() override { return controller_.cancel_.load(); }

private:
    RunController& controller_;
};

RunController::RunController(QWidget& window, MemoLog& log) : window_(window), log_(log) {
    delay_.setSingleShot(true);
    connect(&tick_, &QTimer::timeout, this, &RunController::Tick);
    connect(&delay_, &QTimer::timeout, this, &RunController::ShowProgress);
}

RunController::~RunController() {
    // A std::thread destroyed while joinable ends the program, and the worker uses this object
    // until it stops.
    CancelAndWait();
}

void RunController::SetProgressDelay(std::chrono::milliseconds delay) {
    progressDelayNow = delay;
}

std::chrono::milliseconds RunController::ProgressDelay() {
    return progressDelayNow;
}

bool RunController::Start(const QString& modeName, Job job) {
    if (Running()) return false;
    modeName_ = modeName;
    // Reset before the thread exists, so that the worker does not see the last run's cancel and
    // its first counts are not overwritten.
    cancel_ = false;
    done_ = 0;
    total_ = 0;
    untouched_ = 0;
    error_ = nullptr;
    // Installed on the application, because a filter there sees the events of all widgets, not
    // just the window's own.
    QCoreApplication::instance()->installEventFilter(this);
    worker_ = std::thread([this, job = std::move(job)] { Work(job); });
    tick_.start(kTickInterval);
    delay_.start(progressDelayNow);
    return true;
}

void RunController::Cancel() {
    // A repeated cancel stops here, so CancelAsked comes at most once per run.
    if (!Running() || cancel_) return;
    cancel_ = true;
    if (dialog_ != nullptr && dialog_->isVisible()) dialog_->ShowCancelling();
    emit CancelAsked();
}

void RunController::CancelAndWait() {
    if (!Running()) return;
    Cancel();
    // Blocks the window's thread, so a job must not wait for that thread to handle an event.
    worker_.join();
    // The worker's last word is posted; the run is over without it.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    EndRun();
    error_ = nullptr;
}

void RunController::Work(const Job& job) {
    WorkerObserver observer(*this);
    try {
        job(log_, observer);
    } catch (...) {
        // An exception that left the thread's function would call std::terminate; kept here, it is
        // raised again in WorkerDone.
        error_ = std::current_exception();
    }
    QMetaObject::invokeMethod(this, &RunController::WorkerDone, Qt::QueuedConnection);
}

void RunController::WorkerDone() {
    if (!Running()) return;
    // After the join the worker's plain writes to error_ and untouched_ are visible here.
    worker_.join();
    // Comes before any error box, so that the progress dialog is hidden and the input filter gone
    // by then.
    EndRun();
    const std::exception_ptr error = std::exchange(error_, nullptr);
    RunGuarded(
        &window_,
        [&] {
            if (error) std::rethrow_exception(error);
        },
        [this] { WriteLastLines(); });
    emit Finished();
}

void RunController::ShowProgress() {
    if (dialog_ == nullptr) {
        dialog_ = new ProgressDialog(&window_);
        connect(dialog_, &ProgressDialog::CancelClicked, this, &RunController::Cancel);
    }
    dialog_->Begin(modeName_);
    // A cancel asked for before the delay ran out found no visible dialog to change, so the dialog
    // catches up here.
    if (cancel_) dialog_->ShowCancelling();
    dialog_->SetProgress(done_, total_);
    dialog_->show();
}

void RunController::Tick() {
    log_.Flush();
    if (dialog_ != nullptr && dialog_->isVisible()) dialog_->SetProgress(done_, total_);
}

void RunController::EndRun() {
    tick_.stop();
    // Keeps a run shorter than the delay from opening the dialog after its end.
    delay_.stop();
    QCoreApplication::instance()->removeEventFilter(this);
    if (dialog_ != nullptr) dialog_->hide();
}

void RunController::WriteLastLines() {
    if (untouched_ > 0) log_.AddLogLine(CancelLine(untouched_, total_));
    log_.Flush();
}

// While a run lasts, the window and its controls take no input; the
// progress dialog, a window of its own, does.
bool RunController::eventFilter(QObject* watched, QEvent* event) {
    // The widget check must come before the cast, as the application's filter also gets events for
    // objects that are not widgets.
    if (IsUserInput(event->type()) && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &window_) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace velloran
