// The rename in place of 100,000 files run through the window, against the
// core alone (BmRenameByNumber, which logs into a counter): the run goes on
// the window's worker thread, its 200,000 log lines reach the log pane in
// batches while it goes, and its progress dialog shows after half a second.
#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "bench_support.h"
#include "window/application_setup.h"
#include "window/open_file_dialog.h"
#include "window/rename.h"
#include "window/run_controller.h"

namespace velloran::bench {
namespace {

// One application for the whole benchmark program, on Qt's offscreen
// platform unless a display is asked for.
QApplication& Application() {
    static int argc = 1;
    static char name[] = "velloran_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* made = new QApplication(argc, argv);
        SetUpApplication(*made);
        return made;
    }();
    return *application;
}

void BmRenameByNumberThroughWindow(benchmark::State& state) {
    Application();
    RunWithFreshFiles<Images>(state, [](Images& images) {
        TForm1 form;
        form.show();
        form.txtnullen->setText("6");
        OpenFileDialog::SetNextAnswer(images.paths);
        // The window's thread serves the run until its last lines are in the pane.
        QEventLoop loop;
        QObject::connect(&form.Runner(), &RunController::Finished, &loop, &QEventLoop::quit);
        form.btnnorm->click();
        if (form.Runner().Running()) loop.exec();
        QApplication::processEvents();  // the pane shows its last lines
    });
}

const bool kRegistered = [] {
    RegisterRatio("BmRenameByNumberThroughWindow", "BmRenameByNumber", 1.2);
    return true;
}();

}  // namespace

BENCHMARK(BmRenameByNumberThroughWindow)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace velloran::bench
