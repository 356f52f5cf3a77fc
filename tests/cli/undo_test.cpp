// Journals and undo through the real program: a run and its undo give back
// every name and content, also after Ctrl+C; undo leaves alone what it
// cannot put back, does nothing the second time, and refuses a journal
// that was edited into something else or is from elsewhere.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_program.h"
#include "cli/cli_test_helpers.h"
#include "support/test_platform.h"

namespace velloran {
namespace {

using test::FolderState;
using test::LinesOf;
using test::LinesStartingWith;
using test::RunCli;
using test::RunCliAndInterrupt;
using test::TempFolder;

std::string JournalText(const std::string& path) {
    std::string text;
    EXPECT_TRUE(test::ReadWholeFile(path, text)) << path;
    return text;
}

// The renumbering moves p3 to p2's name once p2 has moved on: a chain that
// undo has to walk back the other way. A name with a line break and a
// non-UTF-8 byte goes through the journal too.
TEST(Undo, GivesBackEveryNameAndContentAndASecondUndoChangesNothing) {
    TempFolder folder, elsewhere;
    for (const char* name : {"p2", "p3", "p5",
                             "odd\n\xFF"
                             "7"})
        folder.AddFile(name);
    const auto before = FolderState(folder);
    const std::string journal = elsewhere / "run.journal";

    const auto run = RunCli(
        {"renumber", "--prefix", "p", "--min-length", "1", "--journal", journal, "p5", "p3", "p2",
         "odd\n\xFF"
         "7"},
        "", folder.Path());
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(folder.Names(), (std::set<std::string>{"p1", "p2", "p3", "p4"}));

    // From another folder: the journal names its folders by absolute paths.
    const auto undo = RunCli({"undo", journal}, "", elsewhere.Path());
    EXPECT_EQ(undo.status, 0) << undo.err;
    EXPECT_EQ(FolderState(folder), before);
    EXPECT_NE(JournalText(journal).find("\nundo-end\t0\t4\n"), std::string::npos);

    const auto again = RunCli({"undo", journal});
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.out, "");
    EXPECT_NE(again.err.find("Nichts rückgängig zu machen"), std::string::npos) << again.err;
    EXPECT_EQ(FolderState(folder), before);
}

// A run undone whole is not undone again, even where a later run gave the
// same names once more: those files are the later run's.
TEST(Undo, ARunUndoneWholeIsNotUndoneAgainOverALaterRun) {
    TempFolder folder, elsewhere;
    folder.AddFile("a1");
    const std::string first = elsewhere / "first.journal";
    const std::string second = elsewhere / "second.journal";
    ASSERT_EQ(
        RunCli({"rename", "--prefix", "b", "--journal", first, "a1"}, "", folder.Path()).status, 0);
    ASSERT_EQ(RunCli({"undo", first}).status, 0);
    ASSERT_EQ(
        RunCli({"rename", "--prefix", "b", "--journal", second, "a1"}, "", folder.Path()).status,
        0);
    const auto after = FolderState(folder);

    const auto again = RunCli({"undo", first});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.err.find("Nichts rückgängig zu machen"), std::string::npos) << again.err;
    EXPECT_EQ(FolderState(folder), after);
}

// A new file took an old name after the run: undo leaves that renamed file
// alone and says so, the others go back; once the name is free, a second
// undo puts the last one back too.
TEST(Undo, LeavesAloneAFileWhoseOldNameIsTaken) {
    TempFolder folder;
    folder.AddFile("a1");
    folder.AddFile("b1");
    const std::string journal = folder / "run.journal";
    ASSERT_EQ(RunCli({"rename", "--journal", journal, "a1", "b1"}, "", folder.Path()).status, 0);
    folder.AddFile("a1", "a newer file");

    const auto undo = RunCli({"undo", journal});

    EXPECT_EQ(undo.status, 1);
    EXPECT_EQ(undo.out,
              folder / "b0001\n===> b1\n" + folder / "a0001\ncouldnt be renamed to\na1\n");
    EXPECT_EQ(undo.err, "velloran-cli: " + folder / "a0001: der Name ist belegt.\n");
    EXPECT_EQ(folder.Content("a1"), "a newer file");
    EXPECT_EQ(folder.Content("a0001"), "a1");
    EXPECT_EQ(folder.Content("b1"), "b1");

    ASSERT_TRUE(std::remove((folder / "a1").c_str()) == 0);
    const auto retry = RunCli({"undo", journal});
    EXPECT_EQ(retry.status, 0) << retry.err;
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"a1", "b1", "run.journal"}));
    EXPECT_EQ(folder.Content("a1"), "a1");
}

// Ctrl+C in the middle of a run: it stops between renames with status 130
// and says how far it came; the journal holds every rename done, so undo
// gives back every name.
TEST(Undo, AfterACancelledRunGivesBackEveryName) {
    TempFolder folder, elsewhere;
    const std::string list = test::AddNumberedImages(folder, 2000, folder.Path());
    ASSERT_TRUE(test::WriteWholeFile(elsewhere / "list", list));
    const auto before = FolderState(folder);
    const std::string journal = elsewhere / "run.journal";

    const auto run = RunCliAndInterrupt(
        {"rename", "--min-length", "6", "--files-from", elsewhere / "list", "--journal", journal},
        [&] { return test::PaddedToSix(folder) > 0; });

    EXPECT_EQ(run.status, 130) << run.err;
    const std::size_t renamed = test::PaddedToSix(folder);
    EXPECT_GT(renamed, 0u);
    EXPECT_LT(renamed, 2000u);
    EXPECT_EQ(run.err, "velloran-cli: Abgebrochen: " + std::to_string(renamed) +
                           " Dateien umbenannt, " + std::to_string(2000 - renamed) +
                           " nicht mehr angefasst; das Journal verzeichnet jede Umbenennung.\n");

    const auto undo = RunCli({"undo", journal});
    EXPECT_EQ(undo.status, 0) << undo.err;
    EXPECT_EQ(FolderState(folder), before);
}

// All or nothing: a rename that the system refuses in the middle of the
// run (an immutable file, which not even root may rename) ends it, and the
// renames done before it are taken back at once.
TEST(AllOrNothing, TakesBackTheRenamesDoneWhenOneFails) {
    TempFolder folder;
    for (const char* name : {"a1", "b2", "c3", "d4"}) folder.AddFile(name);
    const auto before = FolderState(folder);
    const std::string fixed = folder / "c3";
    if (std::system(("chattr +i '" + fixed + "' 2>/dev/null").c_str()) != 0) {
        GTEST_SKIP() << "no immutable files here (chattr, ext4 and root are needed)";
    }

    const auto run =
        RunCli({"rename", "--all-or-nothing", "a1", "b2", "c3", "d4"}, "", folder.Path());
    std::system(("chattr -i '" + fixed + "'").c_str());

    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("Alles oder nichts: eine Umbenennung scheiterte; 2 schon umbenannte "
                           "Dateien haben ihre alten Namen zurück."),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.out.find("Alles oder nichts"), std::string::npos) << run.out;
    EXPECT_EQ(FolderState(folder), before);
}

struct BadJournal {
    const char* what;
    // Turns the journal of a real run into the bad one; FOLDER stands for
    // the run's folder.
    std::string (*spoil)(const std::string& journal);
    std::string problem;  // part of the message
};

void PrintTo(const BadJournal& c, std::ostream* out) {
    *out << c.what;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

class RefusedJournal : public ::testing::TestWithParam<BadJournal> {};

TEST_P(RefusedJournal, EndsWithStatusTwoAndRenamesNothing) {
    TempFolder folder;
    folder.AddFile("a1");
    folder.AddFile("b1");
    const std::string journal = folder / "run.journal";
    ASSERT_EQ(RunCli({"rename", "--journal", journal, "a1", "b1"}, "", folder.Path()).status, 0);
    std::string text = Replaced(JournalText(journal), folder.Path(), "FOLDER");
    text = Replaced(GetParam().spoil(text), "FOLDER", folder.Path());
    ASSERT_TRUE(test::WriteWholeFile(journal, text));
    const auto before = FolderState(folder);

    const auto undo = RunCli({"undo", journal});

    EXPECT_EQ(undo.status, 2);
    EXPECT_NE(undo.err.find(GetParam().problem), std::string::npos) << undo.err;
    EXPECT_EQ(undo.err.find('\n'), undo.err.size() - 1) << undo.err;
    EXPECT_EQ(undo.out, "");
    EXPECT_EQ(FolderState(folder), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedJournal,
    ::testing::Values(
        BadJournal{"not a journal", [](const std::string&) { return std::string("a1\tb1\n"); },
                   "ist kein Journal"},
        BadJournal{"an unknown line",
                   [](const std::string& text) { return Replaced(text, "rename\t2", "shift\t2"); },
                   "Zeile 7: unbekannter Eintrag 'shift'"},
        BadJournal{"a name that reaches out of its folder",
                   [](const std::string& text) { return Replaced(text, "\tb0001", "\t../b0001"); },
                   "ist kein bloßer Dateiname"},
        BadJournal{"a broken escape",
                   [](const std::string& text) { return Replaced(text, "\tb0001", "\tb\\q0001"); },
                   "Zeile 7: ein \\ steht"},
        BadJournal{"a folder that is not absolute",
                   [](const std::string& text) { return Replaced(text, "FOLDER", "here/"); },
                   "ist kein absoluter Pfad"},
        BadJournal{
            "a rename in an undeclared folder",
            [](const std::string& text) { return Replaced(text, "rename\t2\t1", "rename\t2\t2"); },
            "ein unbekannter Ordner"},
        BadJournal{"renames out of order",
                   [](const std::string& text) { return Replaced(text, "rename\t2", "rename\t1"); },
                   "nicht aufsteigend"},
        BadJournal{"an undo mark of the first version in a journal of the second",
                   [](const std::string& text) { return text + "undone\t7\n"; },
                   "unbekannter Eintrag 'undone'"},
        BadJournal{
            "from a folder that is not here",
            [](const std::string& text) { return Replaced(text, "FOLDER", "/nowhere/at/all/"); },
            "Den Ordner /nowhere/at/all/ aus dem Journal gibt es hier nicht"}),
    [](const ::testing::TestParamInfo<BadJournal>& info) {
        return "case" + std::to_string(info.index);
    });

TEST(Undo, RefusesAMissingJournal) {
    const auto undo = RunCli({"undo", "/nowhere/run.journal"});
    EXPECT_EQ(undo.status, 2);
    EXPECT_EQ(undo.err, "velloran-cli: Datei /nowhere/run.journal kann nicht geöffnet werden.\n");
}

}  // namespace
}  // namespace velloran
