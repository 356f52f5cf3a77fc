// What the window decides, without a toolkit: the handlers of the radio
// group and the start buttons, the dialogs' last choices and what a drop
// stands for, through a view that answers from queues.
#include "window_logic/window_logic.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/os/folders.h"
#include "support/temp_folder.h"
#include "support/test_platform.h"
#include "window_logic/fake_view.h"

namespace velloran {
namespace {

using test::CurrentFolderPath;
using test::FakeView;
using test::RunDirectly;
using test::TempFolder;

class WindowLogicTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so logic_ is ready. A test that makes a
    // WindowLogic of its own must call RunDirectly itself if it is to run the same way.
    WindowLogicTest() { RunDirectly(logic_); }

    // The click only begins the run, and the view then drives it to its end. Tests whose click
    // must not begin a run call StartClicked alone.
    void StartAndFinish(int item) {
        logic_.StartClicked(item);
        view_.RunToTheEnd(logic_);
    }

    // Whatever a test does, the process ends it in the folder it began in.
    test::CurrentFolder backAfterwards_{CurrentFolderPath()};
    FakeView view_;
    test::TestRunServices services_;
    WindowLogic logic_{view_, services_};
};

// The radio items' order is not the boxes' order: the second item shows
// grpnewnumber, the third grput.
TEST_F(WindowLogicTest, EachItemShowsItsOwnBoxAloneAndNoneAtFirst) {
    view_.visible = {"grpnorm", "grput", "grpnewnumber"};
    logic_.FormCreate();
    EXPECT_EQ(logic_.ShownItem(), kNoItem);
    EXPECT_TRUE(view_.visible.empty());
    const struct {
        int item;
        std::string box;
    } modes[] = {{kRenumberItem, "grpnewnumber"}, {kCacheItem, "grput"}, {kRenameItem, "grpnorm"}};
    for (const auto& mode : modes) {
        logic_.ModeChosen(mode.item);
        EXPECT_EQ(view_.visible, std::set<std::string>{mode.box}) << mode.item;
    }
    EXPECT_EQ(logic_.ShownItem(), kRenameItem);

    // The item already chosen changes nothing, not even a box shown meanwhile.
    view_.visible.insert("grput");
    logic_.ModeChosen(kRenameItem);
    EXPECT_EQ(view_.visible, (std::set<std::string>{"grpnorm", "grput"}));
}

TEST_F(WindowLogicTest, ARefusedMinimumLengthShowsTheErrorAndOpensNoDialog) {
    const struct {
        int item;
        // Taken as typed: the trailing blank in "4 " is not trimmed away, so it is refused like an
        // empty box.
        std::string typed;
        std::string shown;
    } cases[] = {
        {kRenameItem, "", "'' ist kein gültiger Integerwert."},
        {kRenumberItem, "4 ", "'4 ' ist kein gültiger Integerwert."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // A fresh view for each case, so that the lists below hold this case's entries alone.
        FakeView view;
        WindowLogic logic(view, services_);
        view.boxes[c.item].minLength = c.typed;
        logic.StartClicked(c.item);
        EXPECT_EQ(view.errors, std::vector<std::string>{c.shown});
        EXPECT_EQ(view.readBoxes, std::vector<int>{c.item}) << "its own boxes";
        EXPECT_TRUE(view.presets.empty()) << "no dialog opened";
        EXPECT_FALSE(logic.Runner().Running());
    }
}

TEST_F(WindowLogicTest, ACancelledDialogChangesNothingAndKeepsTheLastChoice) {
    TempFolder folder;
    folder.AddFile("img1.jpg");
    view_.fileAnswers = {std::vector<std::string>{folder / "img1.jpg"}, std::nullopt};
    StartAndFinish(kRenameItem);
    const std::string after = folder.Content("img0001.jpg");

    view_.indexAnswers = {std::nullopt};
    logic_.StartClicked(kRenumberItem);
    logic_.StartClicked(kCacheItem);

    EXPECT_FALSE(logic_.Runner().Running());
    EXPECT_EQ(view_.presets,
              (std::vector<std::string>{"", folder / "img1.jpg", folder / "cache.ini"}));
    EXPECT_TRUE(logic_.Choice(kRenumberItem).ChosenPaths().empty());
    EXPECT_EQ(logic_.Choice(kRenumberItem).FileName(), folder / "img1.jpg");
    EXPECT_EQ(logic_.Choice(kCacheItem).FileName(), "cache.ini");
    EXPECT_EQ(folder.Names(), std::set<std::string>{"img0001.jpg"});
    EXPECT_EQ(after, "img1.jpg");
    EXPECT_TRUE(view_.errors.empty());
}

// The names go to the core in the dialog's order, a dialog not shown yet
// opens in the chosen files' folder, and the log ends with the run's summary.
TEST_F(WindowLogicTest, AChosenRunRenamesInTheDialogsOrderAndEndsWithItsSummary) {
    TempFolder folder;
    for (const char* name : {"img1.jpg", "img2.jpg", "notiz.txt"}) folder.AddFile(name);
    view_.boxes[kRenameItem] = {"bild", "4", false};
    view_.fileAnswers = {folder.Paths({"img2.jpg", "notiz.txt", "img1.jpg"})};
    const std::string before = CurrentFolderPath();

    StartAndFinish(kRenameItem);

    EXPECT_EQ(folder.Names(), (std::set<std::string>{"bild0001.jpg", "bild0002.jpg", "notiz.txt"}));
    EXPECT_EQ(view_.pane, folder / "img2.jpg" + "\n===> bild0002.jpg\n" + folder / "notiz.txt" +
                              "\n" + folder / "img1.jpg" + "\n===> bild0001.jpg\n" +
                              "Fertig: 2 Dateien umbenannt, 0 nicht umbenannt, 1 ohne Zahl.\n");
    EXPECT_EQ(view_.events.front(), "started");
    EXPECT_EQ(view_.events.back(), "ended");
    EXPECT_EQ(logic_.Choice(kRenameItem).FileName(), folder / "img2.jpg");
    EXPECT_TRUE(view_.errors.empty());
    view_.indexAnswers = {std::nullopt};
    logic_.StartClicked(kCacheItem);
    EXPECT_EQ(view_.presets.back(), folder / "cache.ini");
    EXPECT_EQ(CurrentFolderPath(), before) << "the process stays in its folder";
}

// Each number mode reads its own boxes and runs its own mode.
TEST_F(WindowLogicTest, EachNumberModeRunsWithItsOwnSettings) {
    // The name holds two numbers, 1 and 22. Renaming with these settings keeps 22 and pads it to
    // three digits, giving neu022, while renumbering gives the only file 001 whatever its name
    // says.
    const struct {
        int item;
        std::string newName;
    } modes[] = {{kRenameItem, "neu022.txt"}, {kRenumberItem, "neu001.txt"}};
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.item);
        TempFolder folder;
        folder.AddFile("a1b22.txt");
        view_.boxes[mode.item] = {"neu", "3", true};
        view_.fileAnswers = {std::vector<std::string>{folder / "a1b22.txt"}};
        StartAndFinish(mode.item);
        EXPECT_EQ(folder.Names(), std::set<std::string>{mode.newName});
    }
    // The view is shared by both rounds, so this also shows that each start read the boxes once.
    EXPECT_EQ(view_.readBoxes, (std::vector<int>{kRenameItem, kRenumberItem}));
}

TEST_F(WindowLogicTest, AMissingIndexEndsInTheOpenErrorAndIsProposedNextTime) {
    TempFolder folder;
    // The file is never created, so the run itself fails. The second answer cancels the next
    // dialog, which is opened only to see what it proposes.
    view_.indexAnswers = {folder / "cache.ini", std::nullopt};
    StartAndFinish(kCacheItem);
    logic_.StartClicked(kCacheItem);

    EXPECT_EQ(view_.errors, std::vector<std::string>{"Datei " + folder / "cache.ini" +
                                                     " kann nicht geöffnet werden."});
    // The failure goes to the error list alone; the pane gets not even a summary line.
    EXPECT_EQ(view_.pane, "");
    EXPECT_EQ(view_.presets, (std::vector<std::string>{"cache.ini", folder / "cache.ini"}));
}

TEST_F(WindowLogicTest, NamesTheViewDoubtsAreRefusedAndNotTaken) {
    TempFolder folder;
    folder.AddFile("img1.jpg");
    // The view's check refuses the choice by throwing, and the message is shown with a full stop
    // added.
    view_.checkNames = [](const std::vector<std::string>&) { throw RunError("nicht eindeutig"); };
    view_.fileAnswers = {std::vector<std::string>{folder / "img1.jpg"}};
    logic_.StartClicked(kRenameItem);

    EXPECT_EQ(view_.errors, std::vector<std::string>{"nicht eindeutig."});
    EXPECT_FALSE(logic_.Runner().Running());
    // The check comes before the choice is kept, so refused names are not proposed next time.
    EXPECT_EQ(logic_.Choice(kRenameItem).FileName(), "");
    EXPECT_EQ(folder.Names(), std::set<std::string>{"img1.jpg"});
}

// Names both the .uxx file and its entry in the index; the two must match for the restore to find
// the file.
const std::string kKey = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGH";

// A drop stands for its files in its order, a folder for the files its
// dialog shows (no hidden ones, no subfolders) in name order; the cache mode
// takes the first index among them, also one in a dropped folder. With no
// mode shown a drop does nothing.
TEST_F(WindowLogicTest, ADropRunsTheShownModeOnWhatItStandsFor) {
    const struct {
        int item;
        std::vector<std::string> files;    // "sub/..." lie in the folder sub
        std::vector<std::string> dropped;  // "sub" is dropped as a folder
        std::set<std::string> after;       // the top folder
        // Left empty where it is not checked: sub is never really empty, since it holds at least
        // the folder deeper.
        std::set<std::string> afterSub;
        std::string chosen;  // the dialog's new last choice
    } cases[] = {
        {kNoItem, {"img1.jpg"}, {"img1.jpg"}, {"img1.jpg", "sub"}, {}, ""},
        {kRenameItem,
         {"img1.jpg", "img2.jpg", "sub/img10.jpg", "sub/img9.jpg", "sub/.img3.jpg",
          "sub/deeper/img5.jpg"},
         {"img2.jpg", "sub", "img1.jpg"},
         {"img0001.jpg", "img0002.jpg", "sub"},
         {"img0009.jpg", "img0010.jpg", ".img3.jpg", "deeper"},
         "img2.jpg"},
        {kRenumberItem,
         {"b7.jpg", "a3.jpg"},
         {"b7.jpg", "a3.jpg"},
         {"a0001.jpg", "b0002.jpg", "sub"},
         {},
         "b7.jpg"},
        {kCacheItem,
         {"notiz.txt", "sub/" + kKey + ".uxx"},
         {"notiz.txt", "sub"},
         {"notiz.txt", "sub"},
         {"textures.dat", "CACHE.INI", "deeper"},
         "sub/CACHE.INI"},
    };
    // In the renumber case a3 gets 0001 and b7 gets 0002 although b7 was dropped first, so the
    // numbers do not follow the drop's order. The remembered choice is still b7, the first file
    // dropped.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        TempFolder folder;
        folder.AddFolder("sub");
        folder.AddFolder("sub/deeper");
        for (const std::string& file : c.files) folder.AddFile(file);
        // The index needs real content, so it is written here and not through the list of files.
        // Its capitals show that an index is recognised whatever its case.
        if (c.item == kCacheItem) {
            folder.AddFile("sub/CACHE.INI", "[Cache]\r\n" + kKey + "=textures.dat\r\n");
        }
        FakeView view;
        WindowLogic logic(view, services_);
        RunDirectly(logic);
        if (c.item != kNoItem) logic.ModeChosen(c.item);

        logic.FilesDropped(folder.Paths(c.dropped));
        // Also called when no mode is shown and nothing was started; it must then return without
        // any event.
        view.RunToTheEnd(logic);

        EXPECT_EQ(folder.Names(), c.after);
        if (!c.afterSub.empty()) {
            std::set<std::string> sub = test::NamesIn(folder / "sub");
            EXPECT_EQ(sub, c.afterSub);
        }
        EXPECT_TRUE(view.errors.empty());
        if (c.item == kNoItem) {
            EXPECT_TRUE(view.events.empty());
            // Without a mode there is no dialog whose last choice could be looked up.
            continue;
        }
        EXPECT_EQ(logic.Choice(c.item).FileName(), folder / c.chosen);
    }
}

TEST_F(WindowLogicTest, ADropOfAFolderGivesItsFilesInTheOrderTheDialogShows) {
    TempFolder folder;
    for (const char* name : {"img10.jpg", "IMG2.jpg", "img1.jpg", "b.txt"}) folder.AddFile(name);
    logic_.ModeChosen(kRenameItem);
    logic_.FilesDropped({folder.Path()});
    view_.RunToTheEnd(logic_);
    // Digits compare as numbers and case is ignored: IMG2 stands between img1 and img10, where
    // plain byte order would put it first. The chosen paths keep the old names even after the run.
    EXPECT_EQ(logic_.Choice(kRenameItem).ChosenPaths(),
              folder.Paths({"b.txt", "img1.jpg", "IMG2.jpg", "img10.jpg"}));
}

TEST_F(WindowLogicTest, ADropWithARefusedMinimumLengthMovesNothing) {
    TempFolder folder;
    folder.AddFile("img1.jpg");
    logic_.ModeChosen(kRenameItem);
    // A drop goes through the same check of the length as a click on the start button.
    view_.boxes[kRenameItem].minLength = "vier";
    logic_.FilesDropped({folder / "img1.jpg"});

    EXPECT_EQ(view_.errors, std::vector<std::string>{"'vier' ist kein gültiger Integerwert."});
    EXPECT_FALSE(logic_.Runner().Running());
    EXPECT_EQ(folder.Names(), std::set<std::string>{"img1.jpg"});
    // The dropped file was not kept as the last choice either, so the refusal leaves no trace but
    // the error.
    EXPECT_EQ(logic_.Choice(kRenameItem).FileName(), "");
}

// A drop is taken at once and runs from the event loop, after the view's
// wake; a drop onto a busy window is not taken, and one taken while a
// dialog opened meanwhile is not run under it.
TEST_F(WindowLogicTest, ADropRunsFromTheEventLoopAndNotWhileTheWindowIsBusy) {
    TempFolder folder;
    for (const char* name : {"img1.jpg", "img2.jpg"}) folder.AddFile(name);
    logic_.ModeChosen(kRenameItem);

    logic_.Dropped(folder.Paths({"img1.jpg"}));
    EXPECT_FALSE(logic_.Running()) << "not before the event loop";
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"img1.jpg", "img2.jpg"}));
    logic_.Tick();
    EXPECT_TRUE(logic_.Running());
    logic_.Dropped(folder.Paths({"img2.jpg"}));  // during the run: not taken
    view_.RunToTheEnd(logic_);
    logic_.Tick();
    EXPECT_FALSE(logic_.Running());
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"img0001.jpg", "img2.jpg"}));

    // Taken, then a dialog opens before the loop comes round to it.
    logic_.Dropped(folder.Paths({"img2.jpg"}));
    view_.fileAnswers = {std::nullopt};
    view_.onDialog = [&] { logic_.Tick(); };
    logic_.StartClicked(kRenameItem);
    EXPECT_FALSE(logic_.Running());
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"img0001.jpg", "img2.jpg"}));
}

TEST(EditBoxTakesUndoKey, OnlyAnEditBoxWithTypingOfItsOwnToUndo) {
    EXPECT_TRUE(EditBoxTakesUndoKey(true, true));
    EXPECT_FALSE(EditBoxTakesUndoKey(true, false)) << "the last run is taken back";
    EXPECT_FALSE(EditBoxTakesUndoKey(false, true));
    EXPECT_FALSE(EditBoxTakesUndoKey(false, false));
}

// The log goes into a new file; a file that bears the name is replaced
// only when the user agrees; a failure ends in the error box; the next
// save proposes the file of the last one.
TEST_F(WindowLogicTest, SavingTheLogReplacesAFileOnlyWhenTheUserAgrees) {
    using Result = SavedLog::Result;
    view_.logFileAnswers = {"/tmp/a.txt", "/tmp/b.txt", "/tmp/c.txt", "/tmp/d.txt", std::nullopt};
    view_.saveAnswers = {{Result::Saved, ""},           {Result::NameTaken, ""},
                         {Result::NameTaken, ""},       {Result::Saved, ""},
                         {Result::Failed, "kein Platz"}};
    view_.questionAnswers = {false, true};
    for (int save = 0; save < 5; ++save) logic_.SaveLogClicked();

    EXPECT_EQ(view_.saves, (std::vector<std::pair<std::string, bool>>{{"/tmp/a.txt", false},
                                                                      {"/tmp/b.txt", false},
                                                                      {"/tmp/c.txt", false},
                                                                      {"/tmp/c.txt", true},
                                                                      {"/tmp/d.txt", false}}));
    ASSERT_EQ(view_.questions.size(), 2u);
    EXPECT_EQ(view_.questions[0].text,
              "Die Datei /tmp/b.txt gibt es schon.\n\nSoll sie durch das Protokoll ersetzt "
              "werden?");
    EXPECT_EQ(view_.questions[0].yes, "&Ersetzen");
    EXPECT_EQ(view_.errors, std::vector<std::string>{
                                "Das Protokoll wurde nicht gespeichert: /tmp/d.txt lässt sich "
                                "nicht schreiben (kein Platz)"});
    std::erase(view_.presets, "");  // the questions'
    EXPECT_EQ(view_.presets, (std::vector<std::string>{"Protokoll.txt", "/tmp/a.txt",
                                                       "/tmp/a.txt", "/tmp/c.txt",
                                                       "/tmp/c.txt"}));
}

// The dialogs' last choices and the window's place outlast the window.
TEST(WindowLogicRestart, TheLastChoicesAndThePlaceAreKeptForTheNextStart) {
    const test::CurrentFolder backAfterwards(CurrentFolderPath());
    TempFolder folder;
    folder.AddFile("img1.jpg");
    test::TestRunServices services;
    const ScreenRect layout{755, 167, 632, 453};
    const WorkAreaAt fullHd = [](const ScreenRect&) { return ScreenRect{0, 0, 1920, 1040}; };
    FakeView first;
    {
        WindowLogic logic(first, services);
        logic.FormCreate();
        EXPECT_EQ(logic.OpeningPlace(layout, fullHd), layout) << "the first start";
        RunDirectly(logic);
        first.fileAnswers = {std::vector<std::string>{folder / "img1.jpg"}};
        first.indexAnswers = {folder / "cache.ini"};
        logic.StartClicked(kRenameItem);
        first.RunToTheEnd(logic);
        logic.StartClicked(kCacheItem);
        first.RunToTheEnd(logic);
        logic.KeepFormPlace({40, 30, 1000, 700});
    }
    FakeView next;
    next.stored = first.stored;
    WindowLogic logic(next, services);
    EXPECT_EQ(logic.OpeningPlace(layout, fullHd), (ScreenRect{40, 30, 1000, 700}));
    logic.FormCreate();
    EXPECT_EQ(logic.Choice(kRenameItem).FileName(), folder / "img1.jpg");
    EXPECT_EQ(logic.Choice(kCacheItem).FileName(), folder / "cache.ini");
}

}  // namespace
}  // namespace velloran
