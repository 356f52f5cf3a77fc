// The window on 100,000 files: choosing them all in its file dialog, a whole
// rename in place through the window against the core alone
// (BmRenameByNumber, which logs into a counter), the preview of their plan
// against the core's plan alone, and the log pane holding a million lines
// against Qt's text document.
#include <malloc.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextCursor>
#include <QTreeView>
#include <QtTest/QTest>
#include <optional>
#include <string>
#include <vector>

#include "bench_support.h"
#include "core/os/file_system.h"
#include "core/os/user_settings.h"
#include "window/application_setup.h"
#include "window/dialog_driver.h"
#include "window/folder_model.h"
#include "window/form_parts.h"
#include "window/log_pane.h"
#include "window/main_form.h"
#include "window/open_file_dialog.h"
#include "window/preview_dialog.h"
#include "window/test_services.h"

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

// What a user does with the folder shown: clicks a file, Ctrl+A, "Öffnen".
void ChooseAllOnceShown(const std::string& folder) {
    test::WhenFileDialogShows([folder](OpenFileDialog& dialog) {
        dialog.ShowFolder(folder);
        QTreeView& view = test::FolderView(dialog);
        const QModelIndex first = test::FolderListing(dialog).index(0, 0);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(first).center());
        QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
        for (QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons()) {
            if (button->text() == QStringLiteral("Öffnen")) button->click();
        }
    });
}

void BmChooseAllInTheDialog(benchmark::State& state) {
    Application();
    RunWithFreshFiles<Images>(state, [&](Images& images) {
        QWidget window;
        OpenFileDialog dialog(&window, OpenFileDialog::Settings::SeveralFiles());
        ChooseAllOnceShown(images.folder.Path());
        const std::optional<std::vector<std::string>> chosen = dialog.Ask("");
        if (!chosen || chosen->size() != images.paths.size()) state.SkipWithError("not all chosen");
    });
}

void BmRenameByNumberThroughWindow(benchmark::State& state) {
    Application();
    RunWithFreshFiles<Images>(state, [&](Images& images) {
        test::TestServices services;
        TForm1 form(services);
        test::PreviewOption(form)->setChecked(false);  // the direct way: the run at once
        form.show();
        form.RadioGroup1->Item(kRenameItem)->click();
        form.txtnullen->setText("6");
        ChooseAllOnceShown(images.folder.Path());
        // The window's thread serves the run until its last lines are in the pane.
        QEventLoop loop;
        QObject::connect(&form, &TForm1::RunFinished, &loop, &QEventLoop::quit);
        form.btnnorm->click();
        if (form.Logic().Running()) loop.exec();
        QApplication::processEvents();  // the pane shows its last lines
        if (form.Memo1->LineCount() < 2 * images.paths.size()) state.SkipWithError("lines missing");
    });
}

// The least a preview of the files can cost: the core's plan of them, as
// the window makes it (each folder read, the conflicts decided).
void BmPlanRenameByNumber(benchmark::State& state) {
    RunWithFreshFiles<Images>(state, [](Images& images) {
        const ModePlan plan = PlanMode({PlanKind::RenameByNumber, images.paths, {"", 6, false}},
                                       SystemFileSystem(), os::DecimalSeparator());
        benchmark::DoNotOptimize(plan.plan.Size());
    });
}

// From "Öffnen" in the dialog (the choice handed over as the dialog gives
// it; BmChooseAllInTheDialog measures the dialog itself) until the preview
// of the 100,000 files is on the screen with its first rows drawn, and its
// last rows drawn after Ctrl+End. The window is made before, untimed.
void BmOpenPreview(benchmark::State& state) {
    Application();
    for (auto _ : state) {
        state.PauseTiming();
        {
            Images images;
            SettleDisk();
            test::TestServices services;
            TForm1 form(services);
            form.show();
            form.RadioGroup1->Item(kRenameItem)->click();
            form.txtnullen->setText("6");
            services.dialogs.SetNextAnswer(images.paths);
            QApplication::processEvents();
            QEventLoop loop;
            QObject::connect(&form, &TForm1::PreviewShown, &loop, &QEventLoop::quit);
            state.ResumeTiming();

            QElapsedTimer timer;
            timer.start();
            form.btnnorm->click();
            if (form.Logic().Preview() == nullptr) loop.exec();
            const qint64 planned = timer.nsecsElapsed();
            PreviewDialog& preview = *test::PreviewWindow(form);
            preview.repaint();
            QTest::keyClick(test::PreviewTable(preview), Qt::Key_End, Qt::ControlModifier);
            test::PreviewTable(preview)->viewport()->repaint();
            // How much of it is drawing the first rows, then the last.
            state.counters["drawn_ms"] = static_cast<double>(timer.nsecsElapsed() - planned) / 1e6;

            state.PauseTiming();
            if (test::PreviewTable(preview)->model()->rowCount() != kManyFiles) {
                state.SkipWithError("rows missing");
            }
            form.Logic().PreviewCancelled();
        }
        SettleDisk();
        state.ResumeTiming();
    }
}

// The heap in use, mapped blocks included: what the lines hold, whatever
// the heap kept of earlier benchmarks.
std::size_t HeapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// A million log lines as runs write them, in batches of 2,000.
template <typename AddBatch>
void FillWithAMillionLines(AddBatch addBatch) {
    std::string batch;
    for (int i = 1; i <= 500000; ++i) {
        const std::string number = std::to_string(i);
        batch += "/home/nutzer/Bilder/Urlaub/img" + number + ".jpg\n===> img" +
                 std::string(6 - std::min<std::size_t>(6, number.size()), '0') + number + ".jpg\n";
        if (i % 1000 == 0) {
            addBatch(batch);
            batch.clear();
        }
    }
}

// What the million lines hold (the heap's growth), and how long selecting
// all of them and copying them to the clipboard takes.
void ReportPane(benchmark::State& state, std::size_t before, std::size_t filled,
                qint64 selectAndCopyMs) {
    const double grown = static_cast<double>(filled) - static_cast<double>(before);
    state.counters["MB"] = grown / 1e6;
    state.counters["bytes_per_line"] = grown / 1000000.0;
    state.counters["select_copy_ms"] = static_cast<double>(selectAndCopyMs);
}

void BmLogPaneMillionLines(benchmark::State& state) {
    Application();
    for (auto _ : state) {
        const std::size_t before = HeapBytes();
        LogPane pane;
        pane.resize(361, 385);
        pane.show();
        FillWithAMillionLines([&](const std::string& batch) {
            pane.AppendLogLines(batch);
            QApplication::processEvents();
        });
        const std::size_t filled = HeapBytes();
        QElapsedTimer timer;
        timer.start();
        pane.SelectAll();
        QApplication::processEvents();
        pane.Copy();
        ReportPane(state, before, filled, timer.elapsed());
    }
}

// Qt's own text box, as the pane was before: a block per line.
void BmTextDocumentMillionLines(benchmark::State& state) {
    Application();
    for (auto _ : state) {
        const std::size_t before = HeapBytes();
        QPlainTextEdit edit;
        edit.setLineWrapMode(QPlainTextEdit::NoWrap);
        edit.document()->setUndoRedoEnabled(false);
        edit.resize(361, 385);
        edit.show();
        FillWithAMillionLines([&](const std::string& batch) {
            QTextCursor cursor(edit.document());
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(QString::fromStdString(batch));
            edit.setTextCursor(cursor);
            edit.ensureCursorVisible();
            QApplication::processEvents();
        });
        const std::size_t filled = HeapBytes();
        QElapsedTimer timer;
        timer.start();
        edit.selectAll();
        QApplication::processEvents();
        edit.copy();
        ReportPane(state, before, filled, timer.elapsed());
    }
}

const bool kRegistered = [] {
    RegisterRatio("BmRenameByNumberThroughWindow", "BmRenameByNumber", 1.2);
    RegisterRatio("BmOpenPreview", "BmPlanRenameByNumber", 2.0);
    return true;
}();

}  // namespace

BENCHMARK(BmChooseAllInTheDialog)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BmRenameByNumberThroughWindow)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BmPlanRenameByNumber)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BmOpenPreview)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BmLogPaneMillionLines)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BmTextDocumentMillionLines)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace velloran::bench
