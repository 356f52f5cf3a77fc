// The preview before anything moves, the options kept between starts, and
// "Alles oder nichts", without a toolkit: a view that answers from queues,
// on real temporary folders (and the fake file system for a rename that
// fails during the run).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/fake_file_system.h"
#include "support/long_runs.h"
#include "support/temp_folder.h"
#include "support/test_platform.h"
#include "window_logic/fake_view.h"
#include "window_logic/plan_preview.h"
#include "window_logic/run_history.h"
#include "window_logic/window_logic.h"
#include "window_logic/window_options.h"

namespace velloran {
namespace {

using test::FakeView;
using test::TempFolder;

// One row as the test compares it: its texts and the plan's entry.
struct ShownRow {
    std::size_t entry;
    std::string oldName;
    std::string newName;
    std::string state;

    bool operator==(const ShownRow&) const = default;
};

void PrintTo(const ShownRow& row, std::ostream* out) {
    *out << row.entry << " " << row.oldName << " -> " << row.newName << " (" << row.state << ")";
}

std::vector<ShownRow> RowsOf(const PlanPreview& preview) {
    std::vector<ShownRow> rows;
    for (std::size_t i = 0; i < preview.RowCount(); ++i) {
        const PreviewRow row = preview.Row(i);
        rows.push_back(
            {row.entry, std::string(row.oldName), std::string(row.newName), row.stateText});
    }
    return rows;
}

class PreviewTest : public ::testing::Test {
protected:
    PreviewTest() {
        logic_.FormCreate();
        logic_.ModeChosen(kRenameItem);
        view_.boxes[kRenameItem] = {"bild", "4", false};
    }

    // Chooses the names in the rename mode's dialog and waits for the plan.
    void ChooseAndPreview(const std::vector<std::string>& names) {
        view_.fileAnswers = {folder_.Paths(names)};
        logic_.StartClicked(kRenameItem);
        view_.RunToTheEnd(logic_);
    }
    void ConfirmAndRun() {
        logic_.PreviewConfirmed();
        view_.RunToTheEnd(logic_);
    }

    test::CurrentFolder backAfterwards_{test::CurrentFolderPath()};
    TempFolder folder_;
    FakeView view_;
    test::TestRunServices services_;
    WindowLogic logic_{view_, services_};
};

// Every state a file can be in, with its reason; the counts count a file
// chosen twice once. Nothing moves and nothing is logged.
TEST_F(PreviewTest, ShowsEachFilesStateAndTheCountsBeforeAnythingMoves) {
    for (const char* name :
         {"img1.jpg", "foto1.jpg", "bild0002.jpg", "notiz.txt", "img3.jpg", "bild0003.jpg"}) {
        folder_.AddFile(name);
    }
    const std::set<std::string> before = folder_.Names();
    ChooseAndPreview(
        {"img1.jpg", "foto1.jpg", "bild0002.jpg", "notiz.txt", "weg5.jpg", "img1.jpg", "img3.jpg"});

    ASSERT_NE(view_.preview, nullptr);
    ASSERT_EQ(view_.preview, logic_.Preview());
    const PlanPreview& preview = *view_.preview;
    EXPECT_EQ(preview.ModeName(), "Dateien umbenennen");
    EXPECT_EQ(
        RowsOf(preview),
        (std::vector<ShownRow>{
            {0, "img1.jpg", "bild0001.jpg", "wird umbenannt"},
            {1, "foto1.jpg", "bild0001.jpg", "abgelehnt: eine frühere Datei bekommt diesen Namen"},
            {2, "bild0002.jpg", "bild0002.jpg", "trägt diesen Namen schon"},
            {3, "notiz.txt", "", "ohne Zahl, bleibt, wie sie ist"},
            {4, "weg5.jpg", "bild0005.jpg", "fehlt"},
            {5, "img1.jpg", "bild0001.jpg", "dieselbe Datei wie Zeile 1"},
            {6, "img3.jpg", "bild0003.jpg", "abgelehnt: der Name ist belegt"},
        }));
    EXPECT_EQ(preview.Row(0).folder, folder_.Path());
    EXPECT_EQ(preview.CountsText(),
              "6 Dateien: 1 wird umbenannt, 1 trägt ihren Namen schon, 2 abgelehnt, 1 fehlt, 1 "
              "ohne Zahl, 1 doppelt gewählt.");
    EXPECT_EQ(preview.Note(), "");

    EXPECT_EQ(folder_.Names(), before);
    EXPECT_EQ(view_.pane, "");
    EXPECT_EQ(view_.events.back(), "preview") << "shown once the planning run has ended";
    EXPECT_FALSE(logic_.Running());
}

// The filter shows the refused and missing files alone, each under its
// place in the run, and all of them again when it is off.
TEST_F(PreviewTest, TheFilterShowsOnlyTheRefusedAndMissingFiles) {
    for (const char* name : {"img1.jpg", "foto1.jpg", "img2.jpg", "bild0003.jpg", "img3.jpg"})
        folder_.AddFile(name);
    ChooseAndPreview({"img1.jpg", "foto1.jpg", "img2.jpg", "weg4.jpg", "img3.jpg"});
    ASSERT_NE(view_.preview, nullptr);

    logic_.PreviewFilterChosen(true);
    std::vector<std::size_t> entries;
    for (const ShownRow& row : RowsOf(*view_.preview)) entries.push_back(row.entry);
    EXPECT_EQ(entries, (std::vector<std::size_t>{1, 3, 4}));
    EXPECT_TRUE(view_.preview->OnlyProblems());
    EXPECT_EQ(std::count(view_.events.begin(), view_.events.end(), "preview"), 2)
        << "shown again with its new rows";

    logic_.PreviewFilterChosen(false);
    EXPECT_EQ(view_.preview->RowCount(), 5u);
}

TEST_F(PreviewTest, AbbrechenMovesNothingAndLogsNothing) {
    for (const char* name : {"img1.jpg", "img2.jpg"}) folder_.AddFile(name);
    ChooseAndPreview({"img1.jpg", "img2.jpg"});
    ASSERT_NE(logic_.Preview(), nullptr);

    logic_.PreviewCancelled();

    EXPECT_EQ(logic_.Preview(), nullptr);
    EXPECT_EQ(view_.preview, nullptr) << "hidden";
    EXPECT_FALSE(logic_.Running());
    EXPECT_EQ(folder_.Names(), (std::set<std::string>{"img1.jpg", "img2.jpg"}));
    EXPECT_EQ(view_.pane, "");
    EXPECT_TRUE(view_.errors.empty());
    EXPECT_EQ(logic_.Choice(kRenameItem).FileName(), folder_ / "img1.jpg") << "the last choice";
}

// The options chosen while the preview waits for its answer are not taken,
// neither for the plan shown nor for the next start, and the view shows
// them as they were; once the window is free again they are.
TEST_F(PreviewTest, TheOptionsStayAsTheyWereWhileThePreviewWaits) {
    folder_.AddFile("img1.jpg");
    ChooseAndPreview({"img1.jpg"});
    ASSERT_NE(logic_.Preview(), nullptr);
    const WindowOptions before = logic_.Options();
    const std::map<std::string, std::string> stored = *view_.stored;
    const WindowOptions chosen{.preview = false, .allOrNothing = true, .gameFolders = true};

    logic_.OptionsChosen(chosen);

    EXPECT_EQ(logic_.Options(), before);
    EXPECT_EQ(view_.shownOptions, before);
    EXPECT_EQ(*view_.stored, stored);
    logic_.PreviewCancelled();
    logic_.OptionsChosen(chosen);
    EXPECT_EQ(logic_.Options(), chosen);
    EXPECT_EQ(view_.shownOptions, chosen);
}

// "Umbenennen" runs the plan that was shown: the boxes are not read again,
// and a file that came since is not planned in.
TEST_F(PreviewTest, UmbenennenCarriesOutThePlanThatWasShown) {
    for (const char* name : {"img1.jpg", "img2.jpg", "foto2.jpg"}) folder_.AddFile(name);
    ChooseAndPreview({"img1.jpg", "foto2.jpg", "img2.jpg"});
    ASSERT_NE(view_.preview, nullptr);
    EXPECT_EQ(view_.preview->Counts().rename, 2u);

    view_.boxes[kRenameItem] = {"foto", "2", false};
    logic_.StartClicked(kRenameItem);  // the window takes no input meanwhile
    ConfirmAndRun();

    EXPECT_EQ(folder_.Names(), (std::set<std::string>{"bild0001.jpg", "bild0002.jpg", "img2.jpg"}));
    EXPECT_EQ(folder_.Content("bild0002.jpg"), "foto2.jpg");
    EXPECT_EQ(view_.pane, folder_ / "img1.jpg" + "\n===> bild0001.jpg\n" + folder_ / "foto2.jpg" +
                              "\n===> bild0002.jpg\n" + folder_ / "img2.jpg" +
                              "\ncouldnt be renamed to\nbild0002.jpg\n" +
                              "1 Datei nicht umbenannt: eine frühere Datei bekommt diesen Namen\n" +
                              "Fertig: 2 Dateien umbenannt, 1 nicht umbenannt.\n");
    EXPECT_EQ(view_.readBoxes, std::vector<int>{kRenameItem}) << "read once, for the plan";
    EXPECT_EQ(view_.presets.size(), 1u) << "no second dialog";
    EXPECT_EQ(logic_.Preview(), nullptr);
    EXPECT_TRUE(view_.errors.empty());
}

// The cache's preview shows each cached file's key and the name its index
// gives; the index keeps its lines until the run.
TEST_F(PreviewTest, TheCacheGetsTheSamePreviewWithTheNamesOfItsIndex) {
    test::AddCacheWithOneFileGone(folder_);
    const std::string index = folder_.Content("cache.ini");
    logic_.ModeChosen(kCacheItem);
    view_.indexAnswers = {folder_ / "cache.ini"};
    logic_.StartClicked(kCacheItem);
    view_.RunToTheEnd(logic_);

    ASSERT_NE(view_.preview, nullptr);
    const std::vector<ShownRow> rows = RowsOf(*view_.preview);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], (ShownRow{0, test::kKeyA + ".uxx", "a.dat", "wird umbenannt"}));
    EXPECT_EQ(rows[1], (ShownRow{1, test::kKeyGone + ".uxx", "weg.dat", "fehlt"}));
    EXPECT_EQ(view_.preview->CountsText(), "6 Dateien: 5 werden umbenannt, 1 fehlt.");
    EXPECT_EQ(view_.preview->Note(),
              "Danach verliert die cache.ini die Zeilen der umbenannten "
              "Dateien.");
    EXPECT_EQ(folder_.Content("cache.ini"), index) << "untouched until the run";

    ConfirmAndRun();
    EXPECT_EQ(folder_.Names(),
              (std::set<std::string>{"a.dat", "b.dat", "c.dat", "d.dat", "e.dat", "cache.ini"}));
    EXPECT_EQ(folder_.Content("cache.ini"), test::IndexOf({test::kKeyGone + "=weg.dat"}));
}

// An index that nobody may write: the preview says the run's error before
// anything moves.
TEST_F(PreviewTest, TheCachePreviewForeseesAnIndexThatCannotBeRewritten) {
    test::AddCacheWithOneFileGone(folder_);
    ASSERT_TRUE(test::MakeReadOnly(folder_ / "cache.ini"));
    logic_.ModeChosen(kCacheItem);
    view_.indexAnswers = {folder_ / "cache.ini"};
    logic_.StartClicked(kCacheItem);
    view_.RunToTheEnd(logic_);

    ASSERT_NE(view_.preview, nullptr);
    EXPECT_EQ(view_.preview->Note(), "Datei " + folder_ / "cache.ini" +
                                         " kann nicht erstellt werden: Die Dateien werden "
                                         "umbenannt, die cache.ini aber bleibt, wie sie ist.");
}

// A drop goes through the preview as a dialog's choice does; with the
// preview switched off, it runs at once as before.
TEST_F(PreviewTest, ADropIsPreviewedUnlessThePreviewIsOff) {
    folder_.AddFile("img1.jpg");
    logic_.FilesDropped({folder_.Path()});
    view_.RunToTheEnd(logic_);
    ASSERT_NE(view_.preview, nullptr);
    EXPECT_EQ(folder_.Names(), std::set<std::string>{"img1.jpg"});
    logic_.PreviewCancelled();

    logic_.OptionsChosen({.preview = false, .allOrNothing = false});
    logic_.FilesDropped({folder_.Path()});
    view_.RunToTheEnd(logic_);
    EXPECT_EQ(view_.preview, nullptr);
    EXPECT_EQ(folder_.Names(), std::set<std::string>{"bild0001.jpg"});
}

// "Abbrechen" in the progress dialog while the plan is made: no preview.
TEST_F(PreviewTest, ACancelWhileThePlanIsMadeShowsNoPreview) {
    folder_.AddFile("img1.jpg");
    view_.fileAnswers = {folder_.Paths({"img1.jpg"})};
    logic_.StartClicked(kRenameItem);
    logic_.CancelClicked();
    view_.RunToTheEnd(logic_);

    EXPECT_EQ(logic_.Preview(), nullptr);
    EXPECT_EQ(std::count(view_.events.begin(), view_.events.end(), "preview"), 0);
    EXPECT_EQ(folder_.Names(), std::set<std::string>{"img1.jpg"});
    EXPECT_EQ(view_.pane, "");
}

TEST_F(PreviewTest, ThePlansErrorEndsInTheErrorBoxWithoutAPreview) {
    logic_.ModeChosen(kCacheItem);
    view_.indexAnswers = {folder_ / "cache.ini"};
    logic_.StartClicked(kCacheItem);
    view_.RunToTheEnd(logic_);

    EXPECT_EQ(view_.errors, std::vector<std::string>{"Datei " + folder_ / "cache.ini" +
                                                     " kann nicht geöffnet werden."});
    EXPECT_EQ(logic_.Preview(), nullptr);
    EXPECT_EQ(std::count(view_.events.begin(), view_.events.end(), "preview"), 0);
}

// The options: the preview on, "Alles oder nichts" and the game's folders
// off at the first start, and as the user left them at the next.
TEST(WindowOptionsTest, AreKeptAcrossARestartOfTheWindow) {
    FakeView first;
    test::TestRunServices services;
    {
        WindowLogic logic(first, services);
        logic.FormCreate();
        EXPECT_EQ(logic.Options(), (WindowOptions{.preview = true, .allOrNothing = false}));
        EXPECT_EQ(first.shownOptions, logic.Options());
        logic.OptionsChosen({.preview = false, .allOrNothing = true, .gameFolders = true});
        EXPECT_EQ(first.shownOptions,
                  (WindowOptions{.preview = false, .allOrNothing = true, .gameFolders = true}));
    }

    FakeView next;
    next.stored = first.stored;
    WindowLogic logic(next, services);
    logic.FormCreate();
    EXPECT_EQ(logic.Options(),
              (WindowOptions{.preview = false, .allOrNothing = true, .gameFolders = true}));
    EXPECT_EQ(next.shownOptions, logic.Options());
}

TEST(WindowOptionsTest, AValueNotUnderstoodGivesTheDefault) {
    FakeView view;
    (*view.stored)[kPreviewSetting] = "0";
    (*view.stored)[kAllOrNothingSetting] = "ja";
    (*view.stored)[kGameFoldersSetting] = "1";
    EXPECT_EQ(LoadOptions(view), WindowOptions{});
}

// "Alles oder nichts": a plan that refuses a file, or misses a chosen one,
// moves nothing, with or without the preview, and the log says which files
// and why. The cache's missing files are no reason: its index lists files
// that were never downloaded.
class AllOrNothingTest : public PreviewTest {};

TEST_F(AllOrNothingTest, APlanThatRefusesAFileMovesNothing) {
    for (const bool preview : {true, false}) {
        SCOPED_TRACE(preview);
        TempFolder folder;
        for (const char* name : {"img1.jpg", "foto1.jpg", "img2.jpg"}) folder.AddFile(name);
        FakeView view;
        view.boxes[kRenameItem] = {"bild", "4", false};
        WindowLogic logic(view, services_);
        logic.OptionsChosen({.preview = preview, .allOrNothing = true});
        view.fileAnswers = {folder.Paths({"img1.jpg", "foto1.jpg", "img2.jpg", "weg3.jpg"})};
        logic.StartClicked(kRenameItem);
        view.RunToTheEnd(logic);
        if (preview) {
            ASSERT_NE(view.preview, nullptr);
            EXPECT_EQ(view.preview->Note(),
                      "Alles oder nichts: 2 Dateien bekämen ihren neuen Namen nicht, daher wird "
                      "nichts umbenannt.");
            logic.PreviewConfirmed();
            view.RunToTheEnd(logic);
        }

        EXPECT_EQ(folder.Names(), (std::set<std::string>{"img1.jpg", "foto1.jpg", "img2.jpg"}));
        EXPECT_EQ(view.pane, folder / "foto1.jpg" +
                                 ": abgelehnt: eine frühere Datei bekommt diesen Namen "
                                 "(bild0001.jpg)\n" +
                                 folder / "weg3.jpg" + ": fehlt (bild0003.jpg)\n" +
                                 "Alles oder nichts: nichts umbenannt, denn 2 von 4 Dateien "
                                 "bekämen ihren neuen Namen nicht.\n");
        EXPECT_TRUE(view.errors.empty());
    }
}

TEST_F(AllOrNothingTest, TheCachesMissingFilesDoNotStopIt) {
    test::AddCacheWithOneFileGone(folder_);
    logic_.OptionsChosen({.preview = false, .allOrNothing = true});
    logic_.ModeChosen(kCacheItem);
    view_.indexAnswers = {folder_ / "cache.ini"};
    logic_.StartClicked(kCacheItem);
    view_.RunToTheEnd(logic_);
    EXPECT_EQ(folder_.Names(),
              (std::set<std::string>{"a.dat", "b.dat", "c.dat", "d.dat", "e.dat", "cache.ini"}));
}

// A rename that fails during the run stops it at once, and the renames
// done go back, from the run's journal; the log says so. Without "Alles
// oder nichts" the run goes on past the failure, and its renames stay.
TEST(AllOrNothingRunTest, ARenameThatFailsStopsTheRunAndTakesItsRenamesBack) {
    for (const bool allOrNothing : {false, true}) {
        SCOPED_TRACE(allOrNothing);
        test::FakeFileSystem disk;
        std::vector<std::string> paths;
        for (int i = 1; i <= 5; ++i) {
            disk.AddFile("img" + std::to_string(i) + ".jpg");
            paths.push_back(disk / ("img" + std::to_string(i) + ".jpg"));
        }
        const auto before = disk.Everything();
        disk.FailRename(3);
        test::TestRunServices services;
        services.fileSystem = &disk;
        FakeView view;
        WindowLogic logic(view, services);
        logic.Runner().Start("Dateien umbenennen",
                             ModeRequest{PlanKind::RenameByNumber, paths, {"", 4, false}},
                             RunRules{.allOrNothing = allOrNothing});
        view.RunToTheEnd(logic);

        if (!allOrNothing) {
            EXPECT_EQ(disk.Names(), (std::set<std::string>{"img0001.jpg", "img0002.jpg", "img3.jpg",
                                                           "img0004.jpg", "img0005.jpg"}));
            continue;
        }
        EXPECT_EQ(disk.Everything(), before);
        EXPECT_NE(view.pane.find("Alles oder nichts: eine Datei ließ sich nicht umbenennen; die "
                                 "schon umbenannten bekommen ihre alten Namen zurück\n" +
                                 disk / "img0002.jpg" + "\n===> img2.jpg\n"),
                  std::string::npos)
            << view.pane;
        EXPECT_TRUE(view.pane.ends_with(
            "Nach einem Fehler angehalten: 2 Dateien umbenannt, 1 nicht umbenannt; 2 von 5 "
            "Dateien blieben unbearbeitet.\n"
            "Alles oder nichts: 2 Dateien haben ihre alten Namen zurück.\n"))
            << view.pane;
        // The history shows the run as undone.
        const std::vector<PastRun> runs = JournalsOf(services)->History();
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].undone, Undone::Wholly);
    }
}

}  // namespace
}  // namespace velloran
