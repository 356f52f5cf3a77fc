// Runs that last: the progress dialog after its delay, cancel, the window's
// end during a run, and an error after the renames. The runs go on real
// temporary folders through a file system whose renames wait at a gate, and
// the view's timer is the test calling Tick on a clock of its own.
#include "window_logic/run_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/gated_file_system.h"
#include "support/long_runs.h"
#include "support/temp_folder.h"
#include "support/test_platform.h"
#include "window_logic/fake_view.h"
#include "window_logic/window_logic.h"

namespace velloran {
namespace {

using namespace std::chrono_literals;
using test::FakeView;
using test::GatedFileSystem;
using test::IndexOf;
using test::kKeyE;
using test::kKeyGone;
using test::TempFolder;

class RunControllerTest : public ::testing::Test {
protected:
    RunControllerTest() {
        services_.fileSystem = &gate_;
        services_.progressDelay = 500ms;
        services_.clock = [this] { return now_; };
        test::RunDirectly(logic_);
    }
    void TearDown() override {
        gate_.Release();  // a failed test may leave its run at the gate
        logic_.Closing();
    }

    // img1.jpg ... img6.jpg renamed with a minimum length of 6; the run
    // waits at the gate, three renames done.
    void StartRenamingImages() {
        view_.fileAnswers = {test::AddImages(folder_, 6)};
        view_.boxes[kRenameItem].minLength = "6";
        logic_.StartClicked(kRenameItem);
        WaitForTheGate();
    }

    // Five entries whose files are there and one whose file is gone (the
    // second); the run waits at the gate, three files restored.
    void StartRestoringTheCache() {
        test::AddCacheWithOneFileGone(folder_);
        view_.indexAnswers = {folder_ / "cache.ini"};
        logic_.StartClicked(kCacheItem);
        WaitForTheGate();
    }

    void WaitForTheGate() {
        for (int i = 0; i < 60000 && !gate_.Paused(); ++i) std::this_thread::sleep_for(1ms);
        ASSERT_TRUE(gate_.Paused());
    }
    // Ticks until the progress dialog says how far the run is.
    void TickUntilProgress(const std::string& text) {
        for (int i = 0; i < 60000; ++i) {
            logic_.Tick();
            if (view_.progress && view_.progress->text == text) return;
            std::this_thread::sleep_for(1ms);
        }
        FAIL() << "no progress " << text;
    }

    std::string RenamedLines(int from, int to) const {
        return test::RenamedImageLines(folder_, from, to);
    }

    test::CurrentFolder backAfterwards_{test::CurrentFolderPath()};
    std::chrono::steady_clock::time_point now_;
    TempFolder folder_;
    GatedFileSystem gate_{4};  // three renames are done, the fourth waits
    test::TestRunServices services_;
    FakeView view_;
    WindowLogic logic_{view_, services_};
};

TEST_F(RunControllerTest, ProgressShowsOnceTheRunHasLastedItsDelayAndLinesComeWhileItGoes) {
    StartRenamingImages();
    logic_.Tick();
    now_ += 499ms;
    logic_.Tick();
    EXPECT_FALSE(view_.progress) << "before the delay";

    now_ += 1ms;
    TickUntilProgress("3 von 6 Dateien");
    EXPECT_EQ(view_.progress->title, "Dateien umbenennen");
    EXPECT_EQ(view_.progress->done, 3u);
    EXPECT_EQ(view_.progress->total, 6u);
    EXPECT_FALSE(view_.progress->cancelling);
    EXPECT_EQ(view_.pane, RenamedLines(1, 3));

    gate_.Release();
    view_.RunToTheEnd(logic_);
    EXPECT_FALSE(view_.progress);
    EXPECT_EQ(view_.pane, RenamedLines(1, 6) + "Fertig: 6 Dateien umbenannt, 0 nicht umbenannt.\n");
    EXPECT_EQ(view_.events.front(), "started");
    EXPECT_EQ(view_.events.back(), "ended");
}

TEST_F(RunControllerTest, ARunShorterThanItsDelayShowsNoProgress) {
    StartRenamingImages();
    gate_.Release();
    view_.RunToTheEnd(logic_);
    EXPECT_EQ(std::count(view_.events.begin(), view_.events.end(), "progress"), 0);
    EXPECT_EQ(view_.pane, RenamedLines(1, 6) + "Fertig: 6 Dateien umbenannt, 0 nicht umbenannt.\n");
}

TEST_F(RunControllerTest, CancelShowsAtOnceAndTheSummarySaysHowManyFilesAreLeft) {
    services_.progressDelay = 0ms;
    StartRenamingImages();
    TickUntilProgress("3 von 6 Dateien");

    logic_.CancelClicked();
    ASSERT_TRUE(view_.progress);
    EXPECT_EQ(view_.progress->text, "Wird abgebrochen …");
    EXPECT_TRUE(view_.progress->cancelling);
    EXPECT_TRUE(logic_.Runner().CancelRequested());
    gate_.Release();
    view_.RunToTheEnd(logic_);

    EXPECT_EQ(folder_.Names(),
              (std::set<std::string>{"img000001.jpg", "img000002.jpg", "img000003.jpg",
                                     "img000004.jpg", "img5.jpg", "img6.jpg"}));
    EXPECT_EQ(view_.pane, RenamedLines(1, 4) +
                              "Abgebrochen: 4 Dateien umbenannt, 0 nicht umbenannt; 2 von 6 "
                              "Dateien blieben unbearbeitet.\n");
    EXPECT_TRUE(view_.errors.empty());
}

TEST_F(RunControllerTest, ACancelledCacheKeepsEveryEntryItDidNotRestore) {
    StartRestoringTheCache();
    logic_.CancelClicked();
    gate_.Release();
    view_.RunToTheEnd(logic_);

    EXPECT_EQ(folder_.Names(), (std::set<std::string>{"a.dat", "b.dat", "c.dat", "d.dat",
                                                      kKeyE + ".uxx", "cache.ini"}));
    EXPECT_EQ(folder_.Content("cache.ini"), IndexOf({kKeyGone + "=weg.dat", kKeyE + "=e.dat"}));
    EXPECT_EQ(view_.pane, folder_ / kKeyGone + ".uxx Not found\n" +
                              "Abgebrochen: 4 Dateien umbenannt, 0 nicht umbenannt, 1 nicht "
                              "gefunden; 1 von 6 Dateien blieb unbearbeitet.\n");
}

// The window's end: the run stops at its next safe point, and nothing more
// is shown of it.
TEST_F(RunControllerTest, ClosingCancelsTheRunWaitsForTheCoreAndShowsNothingMore) {
    StartRestoringTheCache();
    logic_.Tick();
    // The run goes on to its next safe point only once the cancel is asked.
    std::thread opener([&] {
        while (!logic_.Runner().CancelRequested()) std::this_thread::sleep_for(1ms);
        gate_.Release();
    });
    logic_.Closing();
    opener.join();

    EXPECT_FALSE(logic_.Runner().Running());
    EXPECT_FALSE(view_.progress);
    EXPECT_EQ(view_.events.back(), "ended");
    EXPECT_EQ(view_.pane, folder_ / kKeyGone + ".uxx Not found\n") << "nothing of the run's end";
    EXPECT_TRUE(view_.errors.empty());
    EXPECT_EQ(folder_.Content("cache.ini"), IndexOf({kKeyGone + "=weg.dat", kKeyE + "=e.dat"}));
}

// The error box comes after the run's lines and its summary, once the
// progress dialog is gone.
TEST_F(RunControllerTest, AnErrorAfterTheRenamesComesAfterTheLinesAndTheSummary) {
    gate_.FailIndexRewrite();
    StartRestoringTheCache();
    gate_.Release();
    view_.RunToTheEnd(logic_);

    EXPECT_EQ(view_.errors, std::vector<std::string>{"Stream-Schreibfehler."});
    EXPECT_EQ(view_.pane, folder_ / kKeyGone + ".uxx Not found\n" +
                              "Mit Fehler beendet: 5 Dateien umbenannt, 0 nicht umbenannt, 1 "
                              "nicht gefunden.\n");
    const std::vector<std::string> end(view_.events.end() - 4, view_.events.end());
    EXPECT_EQ(end, (std::vector<std::string>{"hidden", "lines", "error", "ended"}));
}

// A plan made beforehand (to be shown before anything moves) runs as it is.
TEST_F(RunControllerTest, APlanMadeBeforeRunsAsItWasMade) {
    folder_.AddFile("img7.jpg");
    ModePlan plan = PlanMode({PlanKind::RenameByNumber, {folder_ / "img7.jpg"}, {}}, gate_, ".");
    gate_.Release();
    ASSERT_TRUE(logic_.Runner().Start("Dateien umbenennen", std::move(plan)));
    EXPECT_FALSE(logic_.Runner().Start("Dateien umbenennen", ModeRequest{})) << "one at a time";
    view_.RunToTheEnd(logic_);
    EXPECT_EQ(folder_.Names(), std::set<std::string>{"img0007.jpg"});
    EXPECT_EQ(view_.pane,
              folder_ / "img7.jpg" +
                  "\n===> img0007.jpg\nFertig: 1 Datei umbenannt, 0 nicht umbenannt.\n");
}

}  // namespace
}  // namespace velloran
