// Taking runs back in the window: the last run with "Letzten Lauf rückgängig
// machen", any run from the history, a run that a crash cut off when the
// window next starts; with the preview of the undo first or without it. The
// runs go on real temporary folders, their journals into a folder of the
// test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/journal/journal_format.h"
#include "core/journal/journaled_run.h"
#include "core/os/folders.h"
#include "core/plan/mode_plan.h"
#include "support/fake_file_system.h"
#include "support/game_cache.h"
#include "support/long_runs.h"
#include "support/temp_folder.h"
#include "support/test_platform.h"
#include "support/vector_log.h"
#include "window_logic/fake_view.h"
#include "window_logic/plan_preview.h"
#include "window_logic/run_history.h"
#include "window_logic/window_logic.h"

namespace velloran {
namespace {

using test::FakeView;
using test::TempFolder;

const std::set<std::string> kImages = {"img1.jpg", "img2.jpg", "img3.jpg"};
const std::set<std::string> kRenamed = {"img000001.jpg", "img000002.jpg", "img000003.jpg"};

class UndoTest : public ::testing::Test {
protected:
    UndoTest() {
        logic_.FormCreate();
        view_.boxes[kRenameItem].minLength = "6";
        SetPreview(false);
    }
    void TearDown() override { logic_.Closing(); }

    void SetPreview(bool on) { logic_.OptionsChosen({.preview = on, .allOrNothing = false}); }

    // img1.jpg to img3.jpg renamed to img000001.jpg ... in the folder, the
    // old direct way.
    void RenameImages(const TempFolder& folder) {
        const WindowOptions options = logic_.Options();
        SetPreview(false);
        view_.fileAnswers = {test::AddImages(folder, 3)};
        logic_.StartClicked(kRenameItem);
        view_.RunToTheEnd(logic_);
        ASSERT_EQ(folder.Names(), kRenamed);
        logic_.OptionsChosen(options);
        view_.pane.clear();
    }

    // The journals, the newest first.
    std::vector<PastRun> History() const { return JournalsOf(services_)->History(); }

    // The newest journal as a crash left it: cut before its last line that
    // starts with `keyword` (a tab follows it).
    void CutTheNewestJournalBefore(const std::string& keyword) {
        const std::string journal = JournalsOf(services_)->Journals().front();
        std::string text;
        ASSERT_TRUE(test::ReadWholeFile(journal, text));
        const std::size_t end = text.rfind("\n" + keyword + "\t");
        ASSERT_NE(end, std::string::npos);
        ASSERT_TRUE(test::WriteWholeFile(journal, text.substr(0, end + 1)));
    }

    test::CurrentFolder backAfterwards_{test::CurrentFolderPath()};
    TempFolder folder_;
    test::TestRunServices services_;
    FakeView view_;
    WindowLogic logic_{view_, services_};
};

// Each file's lines as a run's, then how the undo ended; a second undo
// finds nothing left to take back.
TEST_F(UndoTest, TheLastRunGoesBackFileByFile) {
    RenameImages(folder_);
    logic_.UndoLastClicked();
    view_.RunToTheEnd(logic_);

    EXPECT_EQ(folder_.Names(), kImages);
    EXPECT_EQ(folder_.Content("img2.jpg"), "img2.jpg");
    EXPECT_EQ(view_.pane, folder_ / "img000003.jpg" + "\n===> img3.jpg\n" +
                              folder_ / "img000002.jpg" + "\n===> img2.jpg\n" +
                              folder_ / "img000001.jpg" + "\n===> img1.jpg\n" +
                              "Rückgängig gemacht: 3 Dateien haben ihre alten Namen zurück.\n");
    EXPECT_TRUE(view_.errors.empty());
    EXPECT_EQ(History().front().undone, Undone::Wholly);

    view_.pane.clear();
    logic_.UndoLastClicked();
    view_.RunToTheEnd(logic_);
    EXPECT_EQ(view_.pane,
              "Nichts rückgängig zu machen: jeder aufgezeichnete Lauf ist rückgängig gemacht.\n");
    EXPECT_EQ(folder_.Names(), kImages);
}

// With the preview on, the undo's plan shows first: "Abbrechen" moves
// nothing, "Rückgängig machen" takes the run back.
TEST_F(UndoTest, ThePreviewShowsTheUndosPlanFirst) {
    RenameImages(folder_);
    SetPreview(true);
    logic_.UndoLastClicked();
    view_.RunToTheEnd(logic_);
    ASSERT_NE(view_.preview, nullptr);
    EXPECT_EQ(view_.preview->ModeName(), "Rückgängig machen");
    EXPECT_EQ(view_.preview->ConfirmText(), "&Rückgängig machen");
    EXPECT_EQ(view_.preview->Note(), "") << "nothing to say beyond its rows";
    ASSERT_EQ(view_.preview->RowCount(), 3u);
    EXPECT_EQ(view_.preview->Row(0).oldName, "img000003.jpg");
    EXPECT_EQ(view_.preview->Row(0).newName, "img3.jpg");
    logic_.PreviewCancelled();
    EXPECT_EQ(folder_.Names(), kRenamed);
    EXPECT_EQ(view_.pane, "");

    logic_.UndoLastClicked();
    view_.RunToTheEnd(logic_);
    ASSERT_NE(view_.preview, nullptr);
    logic_.PreviewConfirmed();
    view_.RunToTheEnd(logic_);
    EXPECT_EQ(folder_.Names(), kImages);
}

// The game's cache restored into the game's folders from the window: the
// preview shows where each file goes, and the undo of the run puts every
// file back into the cache and every line back into its index.
TEST_F(UndoTest, ACacheRestoredIntoTheGamesFoldersGoesBackWhole) {
    const test::GameCache cache = test::AddGameCache(folder_);
    const auto before = test::TreeState(folder_ / "Game/");
    logic_.OptionsChosen({.preview = true, .allOrNothing = false, .gameFolders = true});
    logic_.ModeChosen(kCacheItem);
    view_.indexAnswers = {cache.index};
    logic_.StartClicked(kCacheItem);
    view_.RunToTheEnd(logic_);

    ASSERT_NE(view_.preview, nullptr);
    const std::string separator(1, os::FolderSeparator());
    EXPECT_EQ(view_.preview->Row(0).oldName, test::GuidOf("DM-Deck16][") + ".uxx");
    EXPECT_EQ(view_.preview->Row(0).newName, "Maps" + separator + "DM-Deck16][.unr");
    EXPECT_EQ(view_.preview->Row(6).newName, "Song.umx") << "no Music folder beside the cache";
    EXPECT_EQ(view_.preview->Row(7).stateText, "abgelehnt: der Name ist belegt");
    logic_.PreviewConfirmed();
    view_.RunToTheEnd(logic_);
    EXPECT_EQ(folder_.Content("Game/Maps/DM-Deck16][.unr"),
              "Game/Cache/" + test::GuidOf("DM-Deck16][") + ".uxx");

    logic_.OptionsChosen({.preview = false, .allOrNothing = false, .gameFolders = true});
    logic_.UndoLastClicked();
    view_.RunToTheEnd(logic_);

    EXPECT_TRUE(view_.errors.empty());
    EXPECT_EQ(test::TreeState(folder_ / "Game/"), before);
}

// The history lists every run, the newest first, with what it did and how
// it stands; the run chosen in it is undone, and only that one.
TEST_F(UndoTest, TheHistoryListsTheRunsAndUndoesTheOneChosen) {
    TempFolder other;
    RenameImages(folder_);
    RenameImages(other);
    view_.historyAnswers = {std::size_t{1}};
    logic_.HistoryClicked();
    view_.RunToTheEnd(logic_);

    EXPECT_EQ(folder_.Names(), kImages);
    EXPECT_EQ(other.Names(), kRenamed);
    ASSERT_TRUE(view_.history);
    EXPECT_EQ(view_.history->columns, (std::vector<std::string>{"Nr.", "Beginn", "Modus", "Ordner",
                                                                "Umbenannt", "Zustand"}));
    ASSERT_EQ(view_.history->rows.size(), 2u);
    const std::vector<std::string>& newest = view_.history->rows[0].cells;
    EXPECT_EQ(newest[0], "1");
    EXPECT_EQ(newest[2], "Dateien umbenennen");
    EXPECT_EQ(newest[3], other.Path());
    EXPECT_EQ(newest[4], "3");
    EXPECT_EQ(newest[5], "-");
    EXPECT_EQ(view_.history->rows[1].cells[3], folder_.Path());
    EXPECT_TRUE(view_.history->rows[1].undoable);

    // Now the older run stands undone and can be chosen no more; closing
    // the history undoes nothing.
    view_.historyAnswers = {std::nullopt};
    logic_.HistoryClicked();
    EXPECT_FALSE(logic_.Running());
    EXPECT_EQ(view_.history->rows[1].cells[5], "rückgängig gemacht");
    EXPECT_FALSE(view_.history->rows[1].undoable);
    EXPECT_TRUE(view_.history->rows[0].undoable);
    EXPECT_EQ(other.Names(), kRenamed);
}

// An undo cut short by a crash: its batch on the disk, the last of its
// renames not done, no end line. The next undo from the menu, or of the run
// chosen in the history, finishes the job (J6), and the run then stands
// wholly undone.
TEST_F(UndoTest, AnUndoCutShortIsFinishedByTheNextUndoFromTheMenuOrTheHistory) {
    for (const bool fromHistory : {false, true}) {
        SCOPED_TRACE(fromHistory ? "from the history" : "from the menu");
        TempFolder folder;
        RenameImages(folder);
        logic_.UndoLastClicked();
        view_.RunToTheEnd(logic_);
        ASSERT_EQ(folder.Names(), kImages);
        CutTheNewestJournalBefore("undo-end");
        std::filesystem::rename(folder / "img1.jpg", folder / "img000001.jpg");
        ASSERT_EQ(History().front().undone, Undone::Partly);

        view_.pane.clear();
        if (fromHistory) {
            view_.historyAnswers = {std::size_t{0}};
            logic_.HistoryClicked();
            ASSERT_TRUE(view_.history);
            EXPECT_TRUE(view_.history->rows[0].undoable);
        } else {
            logic_.UndoLastClicked();
        }
        view_.RunToTheEnd(logic_);

        EXPECT_EQ(folder.Names(), kImages);
        EXPECT_EQ(view_.pane, folder / "img000001.jpg" + "\n===> img1.jpg\n" +
                                  "Rückgängig gemacht: 1 Datei hat ihren alten Namen zurück.\n");
        EXPECT_TRUE(view_.errors.empty());
        EXPECT_EQ(History().front().undone, Undone::Wholly);
    }
}

// A run of the command line, in the same store, is listed and undone alike.
TEST_F(UndoTest, ARunOfTheCommandLineIsUndoneInTheWindow) {
    const std::vector<std::string> paths = test::AddImages(folder_, 3);
    JournalChoice choice;
    choice.storeFolder = services_.journalFolder;
    choice.program = journal::kFromCommandLine;
    test::VectorLog log;
    CarryOutJournaled(
        PlanMode({PlanKind::RenameByNumber, paths, {"", 6, false}}, SystemFileSystem(), ","),
        SystemFileSystem(), log, NoObserver(), choice);
    ASSERT_EQ(folder_.Names(), kRenamed);

    EXPECT_EQ(HistoryTableOf(History(), ".").rows[0].cells[2], "Dateien umbenennen (velloran-cli)");
    logic_.UndoLastClicked();
    view_.RunToTheEnd(logic_);
    EXPECT_EQ(folder_.Names(), kImages);
}

// The user changed the folder after the run: one file gone, another put
// under a new name in its stead. The undo takes back only the run's own
// file, leaves the stranger alone, says why, and the run stands partly
// undone.
TEST_F(UndoTest, OnlyTheRunsOwnFilesGoBack) {
    RenameImages(folder_);
    TempFolder elsewhere;
    std::filesystem::rename(folder_ / "img000001.jpg", elsewhere / "moved.jpg");
    folder_.AddFile("img000001.jpg", "made by the user");
    std::filesystem::remove(folder_ / "img000002.jpg");

    logic_.UndoLastClicked();
    view_.RunToTheEnd(logic_);

    EXPECT_EQ(folder_.Names(), (std::set<std::string>{"img000001.jpg", "img3.jpg"}));
    EXPECT_EQ(folder_.Content("img000001.jpg"), "made by the user");
    EXPECT_NE(view_.pane.find("ist nicht die Datei, die der Lauf so benannt hat"),
              std::string::npos)
        << view_.pane;
    EXPECT_NE(view_.pane.find("img000002.jpg: die Datei gibt es nicht"), std::string::npos)
        << view_.pane;
    EXPECT_EQ(History().front().undone, Undone::Partly);
    EXPECT_EQ(HistoryTableOf(History(), ".").rows[0].cells[5], "teils rückgängig gemacht");
}

// A byte of the newest journal changed on the disk, with whole lines after
// it: the plain undo stops and says where, rather than take back an older
// run; the history lists the run as damaged, and undo of it from there
// takes back what stands before the damage.
TEST_F(UndoTest, ADamagedNewestJournalStopsThePlainUndo) {
    TempFolder older;
    RenameImages(older);
    RenameImages(folder_);
    const std::string journal = JournalsOf(services_)->Journals().front();
    std::string text;
    ASSERT_TRUE(test::ReadWholeFile(journal, text));
    const std::size_t third = text.find("img3.jpg");
    ASSERT_NE(third, std::string::npos);
    text[third] = 'X';
    ASSERT_TRUE(test::WriteWholeFile(journal, text));

    logic_.UndoLastClicked();
    view_.RunToTheEnd(logic_);

    ASSERT_EQ(view_.errors.size(), 1u);
    EXPECT_NE(view_.errors[0].find("Verlauf der Läufe"), std::string::npos) << view_.errors[0];
    EXPECT_EQ(older.Names(), kRenamed) << "the older run is not reached past the damage";
    EXPECT_EQ(folder_.Names(), kRenamed);
    const std::string state = HistoryTableOf(History(), ".").rows[0].cells[5];
    EXPECT_NE(state.find("beschädigt ab Zeile "), std::string::npos) << state;

    view_.historyAnswers = {std::size_t{0}};
    logic_.HistoryClicked();
    view_.RunToTheEnd(logic_);
    EXPECT_EQ(folder_.Names(), (std::set<std::string>{"img1.jpg", "img2.jpg", "img000003.jpg"}));
    EXPECT_EQ(older.Names(), kRenamed);
}

// A run whose journal has no end: the program went down during it.
class CrashTest : public UndoTest {
protected:
    void CutOffTheRun() {
        RenameImages(folder_);
        CutTheNewestJournalBefore("end");
    }
};

TEST_F(CrashTest, TheNextStartOffersToTakeTheRunBack) {
    CutOffTheRun();
    view_.questionAnswers = {true};
    logic_.FormShown();
    view_.RunToTheEnd(logic_);

    ASSERT_EQ(view_.questions.size(), 1u);
    EXPECT_TRUE(view_.questions[0].text.starts_with("Ein Lauf wurde unterbrochen"));
    EXPECT_NE(view_.questions[0].text.find(folder_.Path() + "\n3 Dateien umbenannt\n"),
              std::string::npos)
        << view_.questions[0].text;
    EXPECT_EQ(view_.questions[0].yes, "&Zurücknehmen");
    EXPECT_EQ(view_.questions[0].no, "&Belassen");
    EXPECT_EQ(folder_.Names(), kImages);
    EXPECT_TRUE(
        view_.pane.ends_with("Rückgängig gemacht: 3 Dateien haben ihre alten Namen zurück.\n"));

    logic_.FormShown();
    EXPECT_EQ(view_.questions.size(), 1u) << "asked once";
}

// The offer's own undo cut short by another crash: the run still waits to
// be taken back, so the next start offers it again, and that undo finishes
// the job (J6). A run the user chose to keep is asked of no more.
TEST_F(CrashTest, AnUndoOfTheOfferCutShortIsOfferedAgainAtTheNextStart) {
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "taken back");
        TempFolder folder;
        RenameImages(folder);
        CutTheNewestJournalBefore("end");
        view_.questions.clear();
        view_.questionAnswers = {true};
        logic_.FormShown();
        view_.RunToTheEnd(logic_);
        ASSERT_EQ(folder.Names(), kImages);
        CutTheNewestJournalBefore("undo-end");
        std::filesystem::rename(folder / "img1.jpg", folder / "img000001.jpg");

        WindowLogic nextStart{view_, services_};
        nextStart.FormCreate();
        view_.questionAnswers = {!keep};
        nextStart.FormShown();
        view_.RunToTheEnd(nextStart);
        nextStart.Closing();
        ASSERT_EQ(view_.questions.size(), 2u) << "offered again";
        EXPECT_TRUE(view_.questions[1].text.starts_with("Ein Lauf wurde unterbrochen"));
        EXPECT_EQ(folder.Names().count("img1.jpg"), keep ? 0u : 1u);
        EXPECT_EQ(History().front().undone, keep ? Undone::Partly : Undone::Wholly);

        WindowLogic third{view_, services_};
        third.FormCreate();
        third.FormShown();
        third.Closing();
        EXPECT_EQ(view_.questions.size(), 2u) << "asked no more";
    }
}

// An interrupted run whose journal is damaged in its middle: the offer says
// so, and taking the run back takes back what stands before the damage.
TEST_F(CrashTest, TheOfferForADamagedJournalSaysSoAndTakesBackWhatStandsBefore) {
    CutOffTheRun();
    const std::string journal = JournalsOf(services_)->Journals().front();
    std::string text;
    ASSERT_TRUE(test::ReadWholeFile(journal, text));
    const std::size_t second = text.find("img2.jpg");
    ASSERT_NE(second, std::string::npos);
    text[second] = 'X';
    ASSERT_TRUE(test::WriteWholeFile(journal, text));
    view_.questionAnswers = {true};

    logic_.FormShown();
    view_.RunToTheEnd(logic_);

    ASSERT_EQ(view_.questions.size(), 1u);
    EXPECT_NE(view_.questions[0].text.find(" beschädigt (die Prüfsumme stimmt nicht); "
                                           "zurückgenommen wird, was davor steht."),
              std::string::npos)
        << view_.questions[0].text;
    EXPECT_EQ(folder_.Names(),
              (std::set<std::string>{"img1.jpg", "img000002.jpg", "img000003.jpg"}));
}

// The journal announces a batch of renames before the first of them: a
// crash in the batch leaves renames announced that never happened, and the
// offer counts the files that bear their new names.
TEST_F(CrashTest, TheOfferCountsTheRenamesDoneNotThoseAnnounced) {
    CutOffTheRun();
    std::filesystem::rename(folder_ / "img000003.jpg", folder_ / "img3.jpg");
    view_.questionAnswers = {false};
    logic_.FormShown();

    ASSERT_EQ(view_.questions.size(), 1u);
    EXPECT_NE(view_.questions[0].text.find(folder_.Path() + "\n2 Dateien umbenannt\n"),
              std::string::npos)
        << view_.questions[0].text;
}

TEST_F(CrashTest, KeptTheRunStaysAndNobodyIsAskedAgain) {
    CutOffTheRun();
    view_.questionAnswers = {false};
    logic_.FormShown();
    EXPECT_FALSE(logic_.Running());
    EXPECT_EQ(folder_.Names(), kRenamed);
    EXPECT_EQ(HistoryTableOf(History(), ".").rows[0].cells[5], "unterbrochen, belassen");

    FakeView next;
    WindowLogic restarted(next, services_);
    restarted.FormCreate();
    restarted.FormShown();
    EXPECT_TRUE(next.questions.empty());
}

TEST_F(CrashTest, AStartAfterARunThatEndedAsksNothing) {
    RenameImages(folder_);
    logic_.FormShown();
    EXPECT_TRUE(view_.questions.empty());
}

// The history reads the journals through the runs' file system, as the runs
// write them: one that refuses journals shows none.
TEST(JournalsOf, ReadsTheJournalsThroughTheRunsFileSystem) {
    test::TestRunServices services;
    const TempFolder folder;
    JournalStore(services.journalFolder, SystemFileSystem())
        .Create({PlanKind::RenameByNumber, journal::kFromWindow, std::nullopt, {folder.Path()}})
        ->End(0, 1);
    ASSERT_EQ(JournalsOf(services)->History().size(), 1u);

    test::FakeFileSystem disk;
    disk.RefuseJournals();
    services.fileSystem = &disk;
    EXPECT_TRUE(JournalsOf(services)->History().empty());
}

}  // namespace
}  // namespace velloran
