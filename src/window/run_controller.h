#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
#include <thread>

#include "core/run/executor.h"
#include "core/run/log.h"
#include "window/memo_log.h"

class QEvent;
class QWidget;

namespace velloran {

class ProgressDialog;

// Runs one mode at a time off the window's thread. The work goes to a
// worker thread; the window's thread only shows the run's log lines, in
// batches, and, once the run has lasted a while, a modal progress dialog
// with "Abbrechen". While a run lasts the window takes no input, so that no
// second run starts and no setting changes under it.
class RunController : public QObject {
    Q_OBJECT

public:
    // What a run does on the worker thread: it writes its lines to the log,
    // reports to the observer and asks it whether to stop. What it raises
    // ends in the window's error box once the lines so far are in the pane.
    using Job = std::function<RunResult(Log& log, RunObserver& observer)>;

    RunController(QWidget& window, MemoLog& log);
    ~RunController() override;

    // Starts the job unless a run is going; the mode's name titles the
    // progress dialog. Returns whether it started.
    bool Start(const QString& modeName, Job job);
    bool Running() const { return worker_.joinable(); }
    // Asks the run to stop at the next point where the core may stop: between
    // two renames, never inside a cycle.
    void Cancel();
    // For the window's end: cancels the run and waits until the core has
    // stopped. Nothing is shown of the run afterwards.
    void CancelAndWait();

    // How long a run goes before the progress dialog shows; tests set it.
    static void SetProgressDelay(std::chrono::milliseconds delay);
    static std::chrono::milliseconds ProgressDelay();

signals:
    // On the window's thread, when Cancel() was asked for during a run.
    void CancelAsked();
    // The run has ended and its last lines and any error box are through.
    void Finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class WorkerObserver;

    void Work(const Job& job);
    void WorkerDone();
    void ShowProgress();
    void Tick();
    void EndRun();
    void WriteLastLines();

    QWidget& window_;
    MemoLog& log_;
    QString modeName_;
    ProgressDialog* dialog_ = nullptr;  // made on the first long run; a child of window_
    QTimer tick_;                       // hands log lines and progress to the window
    QTimer delay_;                      // shows the progress dialog
    std::thread worker_;
    // Shared with the worker thread.
    std::atomic<bool> cancel_{false};
    std::atomic<std::size_t> done_{0};
    std::atomic<std::size_t> total_{0};
    // Written by the worker before it ends, read after it ended.
    std::size_t untouched_ = 0;
    std::exception_ptr error_;
};

}  // namespace velloran
