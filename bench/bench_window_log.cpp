// The rename in place of 100,000 files run through the window, so that its
// 200,000 log lines reach the log pane, against the core alone
// (BM_RenameByNumber, which logs into a counter).
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "application_setup.h"
#include "bench_support.h"
#include "open_file_dialog.h"
#include "rename.h"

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

void BM_RenameByNumberThroughWindow(benchmark::State& state) {
    Application();
    RunWithFreshFiles<Images>(state, [](Images& images) {
        TForm1 form;
        form.show();
        form.txtnullen->setText("6");
        OpenFileDialog::setNextAnswer(images.paths);
        form.btnnorm->click();
        QApplication::processEvents();  // the pane shows its new lines
    });
}

const bool registered = [] {
    RegisterRatio("BM_RenameByNumberThroughWindow", "BM_RenameByNumber", 1.5);
    return true;
}();

}  // namespace

BENCHMARK(BM_RenameByNumberThroughWindow)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace velloran::bench
