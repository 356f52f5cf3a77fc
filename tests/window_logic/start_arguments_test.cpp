// The window's program started with arguments, as a file manager starts it:
// what the words mean, and the files and folders given at the start taken
// as a drop once a mode is chosen, always through the preview.
#include "window_logic/start_arguments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/journal/journaled_run.h"
#include "core/os/folders.h"
#include "core/plan/mode_plan.h"
#include "support/temp_folder.h"
#include "support/test_platform.h"
#include "support/vector_log.h"
#include "window_logic/fake_view.h"
#include "window_logic/plan_preview.h"
#include "window_logic/run_history.h"
#include "window_logic/window_logic.h"
#include "window_logic/window_texts.h"

namespace velloran {
namespace {

using Ask = StartArguments::Ask;
using test::FakeView;
using test::TempFolder;

// Each row goes through ReadStartArguments by itself. The rows fix some rules of order: of two
// --mode words the later one counts, so cache then rename gives kRenameItem. A lone "-" is a path,
// and after "--" even "--mode" and "-h" are paths. Reading stops at --help, so the "--bogus"
// behind it is no problem, while "-x" in front of --help is.
TEST(StartArgumentsTest, ReadsTheModeTheFilesAndWhatAsksForNoWindow) {
    const struct {
        std::vector<std::string> words;
        Ask ask;
        int item;
        std::vector<std::string> paths;
        std::string problem;
    } cases[] = {
        {{}, Ask::Window, kNoItem, {}, ""},
        {{"a.jpg", "Fotos"}, Ask::Window, kNoItem, {"a.jpg", "Fotos"}, ""},
        {{"--mode", "renumber", "a.jpg"}, Ask::Window, kRenumberItem, {"a.jpg"}, ""},
        {{"a.jpg", "--mode=cache"}, Ask::Window, kCacheItem, {"a.jpg"}, ""},
        {{"--mode", "cache", "--mode", "rename"}, Ask::Window, kRenameItem, {}, ""},
        {{"-", "--", "--mode", "-h"}, Ask::Window, kNoItem, {"-", "--mode", "-h"}, ""},
        {{"a.jpg", "--help", "--bogus"}, Ask::Help, kNoItem, {"a.jpg"}, ""},
        {{"-h"}, Ask::Help, kNoItem, {}, ""},
        {{"--version"}, Ask::Version, kNoItem, {}, ""},
        {{"--mode"}, Ask::WrongUse, kNoItem, {}, ModeMissingText()},
        {{"--mode", "umbenennen"}, Ask::WrongUse, kNoItem, {}, UnknownModeText("umbenennen")},
        {{"--mode="}, Ask::WrongUse, kNoItem, {}, UnknownModeText("")},
        {{"-x", "--help"}, Ask::WrongUse, kNoItem, {}, UnknownStartOptionText("-x")},
        {{"--modes=rename"}, Ask::WrongUse, kNoItem, {}, UnknownStartOptionText("--modes=rename")},
    };
    for (const auto& c : cases) {
        // The rows share the same expectations below, so a failure needs the row's words to tell
        // which one it was.
        SCOPED_TRACE(testing::PrintToString(c.words));
        const StartArguments start = ReadStartArguments(c.words);
        EXPECT_EQ(start.ask, c.ask);
        EXPECT_EQ(start.problem, c.problem);
        // unknownOption must be filled exactly when the problem is an unknown option. For "-x"
        // both sides are true. For "--mode umbenennen" the text begins "Unbekannter Modus", which
        // differs from the prefix at the "r", so both are false.
        EXPECT_EQ(!start.unknownOption.empty(), c.problem.starts_with("Unbekannte Option"));
        // After a wrong use, item and paths are left unchecked; the kNoItem and {} in those rows
        // only fill the columns.
        if (c.ask == Ask::WrongUse) continue;
        EXPECT_EQ(start.item, c.item);
        EXPECT_EQ(start.paths, c.paths);
    }
}

TEST(StartArgumentsTest, RepliesWithHelpVersionOrWrongUseInsteadOfTheWindow) {
    // An empty optional means that the window is to open; a reply takes its place.
    EXPECT_FALSE(ReplyInsteadOfWindow(ReadStartArguments({"--mode", "rename", "a.jpg"})));

    const std::optional<StartReply> help = ReplyInsteadOfWindow(ReadStartArguments({"--help"}));
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->text.starts_with("Aufruf: velloran [--mode rename|renumber|cache]"));
    EXPECT_NE(help->text.find("renumber  Dateien umbenennen und neu nummerieren\n"),
              std::string::npos);
    EXPECT_EQ(help->status, 0);
    EXPECT_FALSE(help->isError);

    const std::optional<StartReply> version =
        ReplyInsteadOfWindow(ReadStartArguments({"--version"}));
    ASSERT_TRUE(version);
    // Only the start and the closing newline are checked, so a new version number doesn't break
    // the test.
    EXPECT_TRUE(version->text.starts_with("velloran ")) << version->text;
    EXPECT_TRUE(version->text.ends_with("\n"));

    const std::optional<StartReply> wrong =
        ReplyInsteadOfWindow(ReadStartArguments({"--mode", "x"}));
    ASSERT_TRUE(wrong);
    // The problem found while reading is wrapped for the console: the program's name in front, the
    // pointer to --help behind, and a newline at the end.
    EXPECT_EQ(wrong->text,
              "velloran: Unbekannter Modus 'x', bekannt sind rename, renumber und cache "
              "(Hilfe: velloran --help).\n");
    EXPECT_EQ(wrong->status, 2);
    EXPECT_TRUE(wrong->isError);
}

// The window made as a view makes it, started with arguments, and shown.
class StartTest : public ::testing::Test {
protected:
    StartTest() {
        // img10.jpg is there to tell the orders apart: compared character by character it would
        // come before img2.jpg, by number it comes after.
        for (const char* name : {"img1.jpg", "img2.jpg", "img10.jpg"}) folder_.AddFile(name);
        folder_.AddFolder("Karte");
        folder_.AddFile("Karte/cache.ini", "[Cache]\n");
        logic_.FormCreate();
    }

    // Takes the words through the real reader, so these tests cover reading and window logic
    // together. It doesn't show the window, which lets a test look at the state in between.
    void Start(const std::vector<std::string>& words) {
        logic_.StartWith(ReadStartArguments(words));
    }
    // FormShown may begin work that goes on afterwards; RunToTheEnd drives it until it is done, so
    // the expectations see the finished state.
    void Show() {
        logic_.FormShown();
        view_.RunToTheEnd(logic_);
    }
    // The old names in row order. No preview and a preview without rows both give an empty list,
    // so a test that must tell them apart checks view_.preview itself.
    std::vector<std::string> PreviewedNames() const {
        std::vector<std::string> names;
        if (view_.preview == nullptr) return names;
        for (std::size_t i = 0; i < view_.preview->RowCount(); ++i) {
            names.emplace_back(view_.preview->Row(i).oldName);
        }
        return names;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    test::CurrentFolder backAfterwards_{test::CurrentFolderPath()};
    TempFolder folder_;
    FakeView view_;
    test::TestRunServices services_;
    // Declared last because it is built from view_ and services_, which must exist before it and
    // outlive it.
    WindowLogic logic_{view_, services_};
};

// A folder stands for its files, in the dialog's order; the preview comes
// as soon as the window is shown, also with the preview switched off, and
// nothing moves before "Umbenennen".
TEST_F(StartTest, WithAModeThePreviewOfTheGivenFolderComesOnceTheWindowIsShown) {
    logic_.OptionsChosen({.preview = false, .allOrNothing = false});
    Start({"--mode", "renumber", folder_.Path()});
    EXPECT_EQ(logic_.ShownItem(), kRenumberItem);
    EXPECT_EQ(view_.checkedItem, kRenumberItem);
    EXPECT_TRUE(view_.visible.contains("grpnewnumber"));
    EXPECT_EQ(view_.preview, nullptr) << "not before the window is shown";

    Show();

    ASSERT_NE(view_.preview, nullptr);
    EXPECT_EQ(PreviewedNames(), (std::vector<std::string>{"img1.jpg", "img2.jpg", "img10.jpg"}));
    EXPECT_EQ(view_.preview->ModeName(), "Dateien umbenennen und neu nummerieren");
    EXPECT_EQ(folder_.Names(),
              (std::set<std::string>{"img1.jpg", "img2.jpg", "img10.jpg", "Karte"}));
    // With a mode given nothing has to wait, so the log gets no message about it.
    EXPECT_TRUE(view_.pane.empty());

    logic_.PreviewConfirmed();
    view_.RunToTheEnd(logic_);
    // The new number is the file's place in the previewed order, not its old number: img10.jpg is
    // third and becomes img0003.jpg.
    EXPECT_EQ(folder_.Names(),
              (std::set<std::string>{"img0001.jpg", "img0002.jpg", "img0003.jpg", "Karte"}));
}

// Without a mode the log says what waits; the mode chosen then previews the
// files, and a second choice of mode finds nothing waiting any more.
TEST_F(StartTest, WithoutAModeTheGivenFilesWaitForOne) {
    // Given out of alphabetical order, with the folder in the middle, so that the preview below
    // can show that the given order is kept.
    Start({folder_ / "img2.jpg", folder_ / "Karte", folder_ / "img1.jpg"});
    Show();
    EXPECT_EQ(view_.preview, nullptr);
    // Counts what was given, not what it stands for: Karte is one folder here, although it later
    // contributes cache.ini.
    EXPECT_EQ(view_.pane,
              "Beim Start übergeben: 2 Dateien und 1 Ordner. Sie warten auf einen Modus: wählen "
              "Sie unter „Was soll er tun?“, was mit ihnen geschehen soll; die Vorschau zeigt "
              "dann, was aus ihnen wird, bevor etwas umbenannt wird.\n");

    // Choosing the mode is enough to begin the preview; no StartClicked is needed.
    logic_.ModeChosen(kRenameItem);
    view_.RunToTheEnd(logic_);
    ASSERT_NE(view_.preview, nullptr);
    EXPECT_EQ(PreviewedNames(), (std::vector<std::string>{"img2.jpg", "cache.ini", "img1.jpg"}))
        << "the folder stands for its files, in their place";

    // The first choice of mode used up the waiting files, and cancelling its preview doesn't put
    // them back.
    logic_.PreviewCancelled();
    logic_.ModeChosen(kRenumberItem);
    EXPECT_FALSE(logic_.Running());
    EXPECT_EQ(view_.preview, nullptr);
    EXPECT_EQ(logic_.Choice(kRenameItem).FileName(), folder_ / "img2.jpg")
        << "the dialog proposes them next";
}

// The cache mode takes the index among them, as from a drop; a mode that
// finds nothing says so once, and the files wait for another.
TEST_F(StartTest, AModeThatFindsNothingAmongThemLeavesThemWaiting) {
    Start({"--mode", "cache", folder_ / "img1.jpg"});
    Show();
    EXPECT_FALSE(logic_.Running());
    EXPECT_EQ(view_.pane,
              "Unter dem beim Start Übergebenen ist nichts für „UT-Cache umbenennen“ (keine "
              "cache.ini); es wartet auf einen anderen Modus.\n");
    logic_.ModeChosen(kRenumberItem);
    logic_.ModeChosen(kCacheItem);
    // The message ends with the pane's one newline, so counting newlines counts messages. Coming
    // back to the cache mode must not add a second.
    EXPECT_EQ(std::count(view_.pane.begin(), view_.pane.end(), '\n'), 1) << "said once";

    logic_.ModeChosen(kRenameItem);
    view_.RunToTheEnd(logic_);
    EXPECT_EQ(PreviewedNames(), std::vector<std::string>{"img1.jpg"});
}

TEST_F(StartTest, TheCacheModeTakesTheIndexInAGivenFolder) {
    Start({"--mode", "cache", folder_ / "img1.jpg", folder_ / "Karte"});
    Show();
    ASSERT_NE(view_.preview, nullptr);
    // The choice is the index file itself, not the folder that was given, and the image given
    // beside it doesn't get in the way.
    EXPECT_EQ(logic_.Choice(kCacheItem).FileName(), folder_ / "Karte/cache.ini");
}

// A relative path is read against the folder the program started in, not
// the one a run moves the process to.
TEST_F(StartTest, RelativePathsAreReadAgainstTheStartFolder) {
    folder_.AddFolder("b");
    folder_.AddFile("b/img7.jpg");
    const std::string separator(1, os::FolderSeparator());
    const std::string missing = "fehlt" + separator + "x.jpg";
    std::vector<std::string> given;
    {
        // FromStartFolder has to run while the current folder is still the start folder. The scope
        // ends before the check, so the results must hold without it.
        test::CurrentFolder inFolder(folder_.Path());
        given = FromStartFolder({"img1.jpg", "b" + separator + "img7.jpg", missing});
    }
    // The two files that exist come back with their full paths; the one that doesn't keeps its
    // words unchanged.
    EXPECT_EQ(given,
              (std::vector<std::string>{folder_ / "img1.jpg", folder_ / "b/img7.jpg", missing}));
}

TEST_F(StartTest, AnInterruptedRunIsAskedAboutFirst) {
    // A run whose journal has no end: the program went down during it.
    TempFolder other;
    other.AddFile("scan1.tif");
    JournalChoice choice;
    // The run has to be recorded in the store that the window reads through services_, or there
    // would be nothing to ask about.
    choice.storeFolder = services_.journalFolder;
    test::VectorLog log;
    CarryOutJournaled(PlanMode({PlanKind::RenameByNumber, {other / "scan1.tif"}, {"", 6, false}},
                               SystemFileSystem(), ","),
                      SystemFileSystem(), log, NoObserver(), choice);
    const std::string journal = JournalsOf(services_)->Journals().front();
    std::string text;
    ASSERT_TRUE(test::ReadWholeFile(journal, text));
    // Cuts the end line off but keeps the newline before it, so the journal still closes with a
    // whole line: in "a\nend\t0" the match is at 1, and the first 2 characters, "a\n", stay.
    ASSERT_TRUE(test::WriteWholeFile(journal, text.substr(0, text.rfind("\nend\t") + 1)));

    // Answers no, so the interrupted run is left as it is and the start goes on.
    view_.questionAnswers = {false};
    Start({"--mode", "rename", folder_ / "img1.jpg"});
    Show();
    // The question comes before anything else the view records, and the files from the start are
    // still previewed after it.
    EXPECT_EQ(view_.events.front(), "question");
    ASSERT_NE(view_.preview, nullptr);
    EXPECT_EQ(PreviewedNames(), std::vector<std::string>{"img1.jpg"});
}

}  // namespace
}  // namespace velloran
