// Runs that last: the progress dialog, cancel, closing the window during a
// run, the live log and an error after it. The runs go on real temporary
// folders through a file system whose renames wait at a gate, so that a run
// lasts exactly as long as a test wants.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest/QTest>
#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/gated_file_system.h"
#include "support/long_runs.h"
#include "support/temp_folder.h"
#include "window/dialog_driver.h"
#include "window/progress_dialog.h"
#include "window/window_fixture.h"

namespace velloran {
namespace {

using namespace std::chrono_literals;
using test::GatedFileSystem;
using test::IndexOf;
using test::kKeyE;
using test::kKeyGone;
using test::kPatience;
using test::TempFolder;
using test::WhenMessageBoxShows;

class LongRunTest : public test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        services_.run.fileSystem = &gate_;
        services_.run.progressDelay = 0ms;
    }
    void TearDown() override {
        // A failed test may leave its run at the gate.
        gate_.Release();
        form_.Logic().Closing();
        WindowFixture::TearDown();
    }

    // img1.jpg ... img<count>.jpg, renamed in place with a minimum length
    // of 6; the run waits at the gate.
    void StartRenamingImages(int count) {
        const std::vector<std::string> paths = test::AddImages(folder_, count);
        Choose(kRenameItem);
        form_.txtnullen->setText(QStringLiteral("6"));
        services_.dialogs.SetNextAnswer(paths);
        QTest::mouseClick(form_.btnnorm, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return gate_.Paused(); }, kPatience));
    }

    // An index of five entries whose files are there, and one whose file is
    // gone (the second); the run waits at the gate.
    void StartRestoringTheCache() {
        test::AddCacheWithOneFileGone(folder_);
        Choose(kCacheItem);
        services_.dialogs.SetNextAnswer(std::vector<std::string>{folder_ / "cache.ini"});
        QTest::mouseClick(form_.btnutchache, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return gate_.Paused(); }, kPatience));
    }

    ProgressDialog* Progress() { return form_.findChild<ProgressDialog*>(); }
    bool ProgressShown() { return Progress() != nullptr && Progress()->isVisible(); }
    void WaitForProgressText(const QString& text) {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return ProgressShown() && test::ProgressText(*Progress())->text() == text; },
            kPatience))
            << (Progress() ? test::ProgressText(*Progress())->text().toStdString() : "no dialog");
    }
    void WaitForTheEnd() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form_.Logic().Running(); }, kPatience));
    }
    QString Pane() const { return form_.Memo1->Text(); }
    // The pane's lines for img<from>.jpg ... img<to>.jpg renamed.
    QString RenamedLines(int from, int to) const {
        return QString::fromStdString(test::RenamedImageLines(folder_, from, to));
    }

    TempFolder folder_;
    GatedFileSystem gate_{4};  // three renames are done, the fourth waits
};

TEST_F(LongRunTest, ALongRunShowsItsProgressAndItsLinesWhileItGoes) {
    StartRenamingImages(6);

    WaitForProgressText(QStringLiteral("3 von 6 Dateien"));
    EXPECT_EQ(Progress()->windowTitle(), QStringLiteral("Dateien umbenennen"));
    // A screen reader reads the bar's value: half of the files.
    QAccessibleInterface* bar =
        QAccessible::queryAccessibleInterface(Progress()->findChild<QProgressBar*>());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text(QAccessible::Name), QStringLiteral("Fortschritt"));
    ASSERT_NE(bar->valueInterface(), nullptr);
    EXPECT_EQ(bar->valueInterface()->currentValue().toInt() * 2,
              bar->valueInterface()->maximumValue().toInt());
    EXPECT_EQ(test::CancelButton(*Progress())->text(), QStringLiteral("Abbrechen"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Pane() == RenamedLines(1, 3); }, kPatience))
        << Pane().toStdString();
    Choose(kCacheItem);
    EXPECT_EQ(form_.RadioGroup1->ItemIndex(), 0) << "the window took input under the dialog";

    gate_.Release();
    WaitForTheEnd();
    EXPECT_FALSE(ProgressShown());
    EXPECT_EQ(Pane(), RenamedLines(1, 6) +
                          QStringLiteral("Fertig: 6 Dateien umbenannt, 0 nicht umbenannt.\n"));
    EXPECT_EQ(folder_.Names(),
              (std::set<std::string>{"img000001.jpg", "img000002.jpg", "img000003.jpg",
                                     "img000004.jpg", "img000005.jpg", "img000006.jpg"}));
    EXPECT_TRUE(Boxes().empty());
}

// Before the progress dialog shows, the window takes no input all the same:
// no second run, no other mode, no typing into the pane.
TEST_F(LongRunTest, BeforeItsProgressShowsARunTakesNoInput) {
    services_.run.progressDelay = 24h;
    StartRenamingImages(6);

    Choose(kRenumberItem);
    services_.dialogs.SetNextAnswer(std::vector<std::string>{folder_ / "img6.jpg"});
    QTest::mouseClick(form_.btnnorm, Qt::LeftButton);
    QTest::keyClicks(form_.Memo1, QStringLiteral("getippt"));
    QTest::qWait(0);
    EXPECT_EQ(form_.RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(services_.dialogs.PendingAnswers(), 1) << "a second run started";
    EXPECT_FALSE(Pane().contains(QStringLiteral("getippt")));

    gate_.Release();
    WaitForTheEnd();
    EXPECT_EQ(Progress(), nullptr) << "the run ended before its progress was due";
    EXPECT_EQ(Pane(), RenamedLines(1, 6) +
                          QStringLiteral("Fertig: 6 Dateien umbenannt, 0 nicht umbenannt.\n"));
}

TEST_F(LongRunTest, CancelStopsTheRenamesAndTheLogSaysHowManyFilesAreLeft) {
    StartRenamingImages(6);
    WaitForProgressText(QStringLiteral("3 von 6 Dateien"));

    QTest::mouseClick(test::CancelButton(*Progress()), Qt::LeftButton);
    EXPECT_TRUE(ProgressShown()) << "the dialog stays until the core has stopped";
    EXPECT_EQ(test::ProgressText(*Progress())->text(), QStringLiteral("Wird abgebrochen …"));
    EXPECT_FALSE(test::CancelButton(*Progress())->isEnabled());
    gate_.Release();
    WaitForTheEnd();

    EXPECT_FALSE(ProgressShown());
    EXPECT_EQ(folder_.Names(),
              (std::set<std::string>{"img000001.jpg", "img000002.jpg", "img000003.jpg",
                                     "img000004.jpg", "img5.jpg", "img6.jpg"}));
    EXPECT_EQ(Pane(), RenamedLines(1, 4) +
                          QStringLiteral("Abgebrochen: 4 Dateien umbenannt, 0 nicht umbenannt; 2 "
                                         "von 6 Dateien blieben unbearbeitet.\n"));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(LongRunTest, CancelledCacheKeepsEveryEntryItDidNotRestoreInTheIndex) {
    StartRestoringTheCache();
    WaitForProgressText(QStringLiteral("4 von 6 Dateien"));
    EXPECT_EQ(Progress()->windowTitle(), QStringLiteral("UT-Cache umbenennen"));

    QTest::mouseClick(test::CancelButton(*Progress()), Qt::LeftButton);
    gate_.Release();
    WaitForTheEnd();

    EXPECT_EQ(folder_.Names(), (std::set<std::string>{"a.dat", "b.dat", "c.dat", "d.dat",
                                                      kKeyE + ".uxx", "cache.ini"}));
    EXPECT_EQ(folder_.Content("cache.ini"), IndexOf({kKeyGone + "=weg.dat", kKeyE + "=e.dat"}));
    EXPECT_EQ(Pane(), QString::fromStdString(folder_ / kKeyGone + ".uxx Not found\n" +
                                             "Abgebrochen: 4 Dateien umbenannt, 0 nicht "
                                             "umbenannt, 1 nicht gefunden; 1 von 6 Dateien blieb "
                                             "unbearbeitet.\n"));
}

TEST_F(LongRunTest, ClosingDuringARunCancelsItWaitsForTheCoreAndAsksNothing) {
    StartRestoringTheCache();
    WaitForProgressText(QStringLiteral("4 von 6 Dateien"));
    // The window manager's close reaches the window: no modal dialog blocks it.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The run goes on to its next safe point only once the cancel is asked.
    std::thread opener([&] {
        while (!form_.Logic().Runner().CancelRequested()) std::this_thread::sleep_for(1ms);
        gate_.Release();
    });

    EXPECT_TRUE(form_.close());
    opener.join();

    EXPECT_FALSE(form_.Logic().Running());
    EXPECT_FALSE(form_.isVisible());
    EXPECT_FALSE(ProgressShown());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(folder_.Names(), (std::set<std::string>{"a.dat", "b.dat", "c.dat", "d.dat",
                                                      kKeyE + ".uxx", "cache.ini"}));
    EXPECT_EQ(folder_.Content("cache.ini"), IndexOf({kKeyGone + "=weg.dat", kKeyE + "=e.dat"}));
}

// The pane holds the run's lines when the box comes, and keeps them.
TEST_F(LongRunTest, AnErrorBoxComesAfterTheLinesOfTheRun) {
    gate_.FailIndexRewrite();
    StartRestoringTheCache();
    QString paneWhenBoxShowed;
    QString boxText;
    WhenMessageBoxShows([&](QMessageBox& box) {
        paneWhenBoxShowed = Pane();
        boxText = box.text();
        box.accept();
    });
    gate_.Release();
    WaitForTheEnd();

    const QString lines = QString::fromStdString(
        folder_ / kKeyGone + ".uxx Not found\n" +
        "Mit Fehler beendet: 5 Dateien umbenannt, 0 nicht umbenannt, 1 nicht gefunden.\n");
    EXPECT_EQ(paneWhenBoxShowed, lines);
    EXPECT_EQ(boxText, QStringLiteral("Stream-Schreibfehler."));
    EXPECT_EQ(Pane(), lines);
    EXPECT_EQ(folder_.Names(),
              (std::set<std::string>{"a.dat", "b.dat", "c.dat", "d.dat", "e.dat", "cache.ini"}));
}

}  // namespace
}  // namespace velloran
