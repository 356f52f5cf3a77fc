// Journals and undo through the real program: a run and its undo give back
// every name and content, also after Ctrl+C; undo leaves alone what it
// cannot put back, does nothing the second time, and refuses a journal
// that was edited into something else or is from elsewhere.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "cli/cli_program.h"
#include "cli/cli_test_helpers.h"
#include "core/core_texts.h"
#include "core/journal/journal_record.h"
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
    EXPECT_NE(JournalText(journal).find("\nundo-end\t0\t4\t#"), std::string::npos);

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
// After the run the user moved one renamed file away, made a new file
// under its name, and deleted another: undo gives back the file it finds,
// leaves the new file alone, says why for both, and the history calls the
// run undone in part.
TEST(Undo, MovesOnlyTheFilesTheRunMoved) {
    const test::ScopedStateHome home;
    TempFolder folder;
    for (const char* name : {"img1.jpg", "img2.jpg", "img3.jpg"}) folder.AddFile(name);
    folder.AddFolder("elsewhere");
    ASSERT_EQ(
        RunCli({"rename", "-q", "img1.jpg", "img2.jpg", "img3.jpg"}, "", folder.Path()).status, 0);
    ASSERT_EQ(
        std::rename((folder / "img0001.jpg").c_str(), (folder / "elsewhere/img0001.jpg").c_str()),
        0);
    folder.AddFile("img0001.jpg", "a new file");
    ASSERT_EQ(std::remove((folder / "img0002.jpg").c_str()), 0);

    const auto undo = RunCli({"undo", "-q"});

    EXPECT_EQ(undo.status, 1);
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"elsewhere", "img0001.jpg", "img3.jpg"}));
    EXPECT_EQ(folder.Content("img0001.jpg"), "a new file");
    EXPECT_EQ(undo.err, "velloran-cli: " + folder / "img0002.jpg" +
                            ": die Datei gibt es nicht.\nvelloran-cli: " + folder / "img0001.jpg" +
                            ": ist nicht die Datei, die der Lauf so benannt hat; sie bleibt, wie "
                            "sie ist.\n");
    EXPECT_NE(RunCli({"history"}).out.find("teils rückgängig gemacht"), std::string::npos);
}

// Two runs in two folders, and a byte of the newer one's journal damaged:
// the history lists it as damaged, a plain undo stops there and says so
// instead of taking back the older run, and undo of its number takes back
// what stands before the damage.
TEST(Undo, StopsAtADamagedNewestJournal) {
    const test::ScopedStateHome home;
    TempFolder older, newer;
    older.AddFile("a1");
    newer.AddFile("b1");
    newer.AddFile("c1");
    ASSERT_EQ(RunCli({"rename", "-q", "a1"}, "", older.Path()).status, 0);
    ASSERT_EQ(RunCli({"rename", "-q", "b1", "c1"}, "", newer.Path()).status, 0);
    const std::string journal = home.Journals() + *test::NamesIn(home.Journals()).rbegin();
    std::string text = JournalText(journal);
    text[text.find("c0001")] = 'x';
    ASSERT_TRUE(test::WriteWholeFile(journal, text));

    const auto history = RunCli({"history"});
    const auto undo = RunCli({"undo"});

    EXPECT_NE(history.out.find("beschädigt ab Zeile 7"), std::string::npos) << history.out;
    EXPECT_EQ(undo.status, 2);
    EXPECT_NE(undo.err.find("ist ab Zeile 7 beschädigt (die Prüfsumme stimmt nicht); undo nimmt "
                            "keinen Lauf davor zurück. velloran-cli undo 1"),
              std::string::npos)
        << undo.err;
    EXPECT_EQ(older.Names(), std::set<std::string>{"a0001"}) << "the older run stays";

    const auto first = RunCli({"undo", "1"});
    EXPECT_EQ(first.status, 1);
    EXPECT_EQ(newer.Names(), (std::set<std::string>{"b1", "c0001"}));
    EXPECT_NE(RunCli({"history"}).out.find("rückgängig gemacht, beschädigt ab Zeile 7"),
              std::string::npos);
}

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
    EXPECT_EQ(run.err, "velloran-cli: Abgebrochen: " + GroupedNumber(renamed, ".") +
                           " Dateien umbenannt, " + GroupedNumber(2000 - renamed, ".") +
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
    bool resign;          // signed anew afterwards, as by one who knew the checksum
    std::string problem;  // part of the message
    int status;
    std::set<std::string> names;  // in the folder after the undo
};

void PrintTo(const BadJournal& c, std::ostream* out) {
    *out << c.what;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Each line signed anew, as by one who knew the checksum: the reader then
// meets what the edit made of the line.
std::string Resigned(const std::string& text) {
    std::string signed_;
    for (std::string line : LinesOf(text)) {
        const std::size_t checksum = line.rfind("\t#");
        if (checksum != std::string::npos) line.resize(checksum);
        signed_ += line + "\t" + LineChecksum(line) + "\n";
    }
    return signed_;
}

class DamagedJournal : public ::testing::TestWithParam<BadJournal> {};

// The run renamed a1 and b1 (lines 6 and 7 of its journal). What stands
// before the damage is taken back, with a warning that names the line;
// what the damaged line and those after it say is not obeyed.
TEST_P(DamagedJournal, TakesBackWhatStandsBeforeTheDamageAndSaysWhere) {
    TempFolder folder;
    folder.AddFile("a1");
    folder.AddFile("b1");
    const std::string journal = folder / "run.journal";
    ASSERT_EQ(RunCli({"rename", "--journal", journal, "a1", "b1"}, "", folder.Path()).status, 0);
    std::string text = Replaced(JournalText(journal), folder.Path(), "FOLDER");
    text = Replaced(GetParam().spoil(text), "FOLDER", folder.Path());
    if (GetParam().resign) text = Resigned(text);
    ASSERT_TRUE(test::WriteWholeFile(journal, text));

    const auto undo = RunCli({"undo", journal});

    EXPECT_EQ(undo.status, GetParam().status) << undo.err;
    EXPECT_NE(undo.err.find(GetParam().problem), std::string::npos) << undo.err;
    std::set<std::string> names = folder.Names();
    names.erase("run.journal");
    EXPECT_EQ(names, GetParam().names);
}

const std::set<std::string> kNoneBack = {"a0001", "b0001"};
const std::set<std::string> kFirstBack = {"a1", "b0001"};

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedJournal,
    ::testing::Values(
        BadJournal{"not a journal", [](const std::string&) { return std::string("a1\tb1\n"); },
                   false, "ist ab Zeile 1 beschädigt (kein Journal von Velloran)", 2, kNoneBack},
        BadJournal{"a changed byte",
                   [](const std::string& text) { return Replaced(text, "\tb0001", "\tb0002"); },
                   false,
                   "ist ab Zeile 7 beschädigt (die Prüfsumme stimmt nicht); zurückgenommen wird, "
                   "was davor steht",
                   1, kFirstBack},
        BadJournal{"an unknown line",
                   [](const std::string& text) { return Replaced(text, "rename\t2", "shift\t2"); },
                   true, "Zeile 7 beschädigt (unbekannter Eintrag 'shift')", 1, kFirstBack},
        BadJournal{"a name that reaches out of its folder",
                   [](const std::string& text) { return Replaced(text, "\tb0001", "\t../b0001"); },
                   true, "ist kein bloßer Dateiname", 1, kFirstBack},
        BadJournal{"a broken escape",
                   [](const std::string& text) { return Replaced(text, "\tb0001", "\tb\\q0001"); },
                   true, "Zeile 7 beschädigt (ein \\ steht", 1, kFirstBack},
        BadJournal{"a folder that is not absolute",
                   [](const std::string& text) { return Replaced(text, "FOLDER", "here/"); }, true,
                   "Zeile 4 beschädigt ('here/' ist kein absoluter Pfad)", 1, kNoneBack},
        BadJournal{
            "a rename in an undeclared folder",
            [](const std::string& text) { return Replaced(text, "rename\t2\t1", "rename\t2\t2"); },
            true, "ein unbekannter Ordner", 1, kFirstBack},
        BadJournal{"renames out of order",
                   [](const std::string& text) { return Replaced(text, "rename\t2", "rename\t1"); },
                   true, "nicht aufsteigend", 1, kFirstBack},
        BadJournal{"an undo mark of the first version in a journal of this one",
                   [](const std::string& text) { return text + "undone\t7\n"; },
                   true,
                   "unbekannter Eintrag 'undone'",
                   1,
                   {"a1", "b1"}},
        BadJournal{
            "from a folder that is not here",
            [](const std::string& text) { return Replaced(text, "FOLDER", "/nowhere/at/all/"); },
            true, "Den Ordner /nowhere/at/all/ aus dem Journal gibt es hier nicht", 2, kNoneBack}),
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
