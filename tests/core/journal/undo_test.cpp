// Undo from the journal, through the fake file system: a run killed at any
// rename, inside cycles too, is taken back whole; each rule by which undo
// decides from the disk; a folder renamed with the files in it; the lines
// of a cache index go back only with their files.
#include "core/journal/undo.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/journal/journal_format.h"
#include "core/journal/journal_record.h"
#include "core/journal/journaled_run.h"
#include "core/journal/run_journal.h"
#include "core/os/stored_files.h"
#include "core/plan/mode_plan.h"
#include "core/text/name_escape.h"
#include "support/fake_file_system.h"
#include "support/temp_folder.h"
#include "support/test_platform.h"
#include "support/vector_log.h"

namespace velloran {
namespace {

using test::FakeFileSystem;
using test::TempFolder;
using test::VectorLog;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// What a kill leaves: the program stops where it is; what it had not yet
// handed to the system is lost with it.
struct Killed {};

// Dies in its n-th announcement, once the journal has it on the disk.
class DieInAnnouncement : public RunObserver {
public:
    explicit DieInAnnouncement(int n) : n_(n) {}
    bool Announce(std::size_t, const std::vector<RenameStep>&) override {
        if (++announced_ == n_) throw Killed{};
        return true;
    }

private:
    int n_;
    int announced_ = 0;
};

ModePlan PlanOf(FakeFileSystem& disk, const Pairs& pairs) {
    RenamePlan plan{PlanKind::Renumber, {}};
    for (const auto& [path, newName] : pairs) plan.entries.push_back({disk / path, newName});
    return {DecideConflicts(std::move(plan), disk), std::nullopt};
}

JournalChoice JournalAt(const std::string& path) {
    JournalChoice choice;
    choice.where = JournalChoice::Where::File;
    choice.file = path;
    return choice;
}

// Carries the plan out with its journal; false when the program died.
bool RunUntilKilled(const ModePlan& plan, FakeFileSystem& disk, const std::string& journal,
                    RunObserver& observer = NoObserver()) {
    VectorLog log;
    try {
        CarryOutJournaled(plan, disk, log, observer, JournalAt(journal));
        return true;
    } catch (const Killed&) {
        return false;
    }
}

UndoOutcome Undo(const std::string& journal, FakeFileSystem& disk) {
    VectorLog log;
    return UndoJournal(journal, disk, log, NoObserver(), journal::kFromCommandLine);
}

// Two cycles of two and three files, a chain and a plain rename, beside a
// temporary name that a crashed run of long ago left behind.
void AddFiles(FakeFileSystem& disk) {
    for (const char* name : {"a1", "a2", "b1", "b2", "b3", "p1", "p2", "q1"}) disk.AddFile(name);
    disk.AddFile(".velloran-cycle-1.tmp", "left by another run");
}

const Pairs kRenames = {{"a1", "a2"}, {"a2", "a1"}, {"b1", "b2"}, {"b2", "b3"},
                        {"b3", "b1"}, {"p1", "p2"}, {"p2", "p3"}, {"q1", "q0001"}};
constexpr int kRenamesOnDisk = 3 + 4 + 2 + 1;

// Guards J2 and J6: the renames happen in the order announced, and undo
// finds from the disk how far the run got.
TEST(UndoAfterAKill, EveryFileGetsItsNameBackWhereverTheRunDied) {
    TempFolder journals;
    for (int kill = 0; kill <= kRenamesOnDisk; ++kill) {
        SCOPED_TRACE("killed after rename " + std::to_string(kill));
        FakeFileSystem disk;
        AddFiles(disk);
        const auto before = disk.Everything();
        const std::string journal = journals / ("run" + std::to_string(kill));
        disk.afterRename = [kill](int call) {
            if (call == kill) throw Killed{};
        };
        DieInAnnouncement never(0);
        RunUntilKilled(PlanOf(disk, kRenames), disk, journal, never);
        disk.afterRename = nullptr;

        const UndoOutcome undo = Undo(journal, disk);

        EXPECT_EQ(disk.Everything(), before);
        EXPECT_EQ(undo.status, 0);
        EXPECT_TRUE(Undo(journal, disk).NothingToDo());
        EXPECT_EQ(disk.Everything(), before);
    }
}

// Announced and on the disk, but not one of them done: a cycle not begun
// has the same names as one gone round, and nothing may move (J6).
TEST(UndoAfterAKill, NothingMovesWhenTheRunDiedBeforeItsFirstRename) {
    TempFolder journals;
    FakeFileSystem disk;
    AddFiles(disk);
    const auto before = disk.Everything();
    DieInAnnouncement die(1);
    ASSERT_FALSE(RunUntilKilled(PlanOf(disk, kRenames), disk, journals / "run", die));
    ASSERT_EQ(disk.Everything(), before);

    const UndoOutcome undo = Undo(journals / "run", disk);

    EXPECT_EQ(disk.Everything(), before);
    EXPECT_EQ(undo.plan.Size(), 0u);
}

// An undo killed half-way leaves its own renames in the journal: the next
// undo finishes it, with a temporary name of its own (J6).
TEST(UndoAfterAKill, AnUndoKilledHalfWayIsFinishedByTheNext) {
    TempFolder journals;
    for (int kill = 1; kill <= kRenamesOnDisk; ++kill) {
        SCOPED_TRACE("undo killed after rename " + std::to_string(kill));
        FakeFileSystem disk;
        AddFiles(disk);
        const auto before = disk.Everything();
        const std::string journal = journals / ("run" + std::to_string(kill));
        ASSERT_TRUE(RunUntilKilled(PlanOf(disk, kRenames), disk, journal));
        disk.afterRename = [kill, calls = disk.RenameCalls()](int call) {
            if (call == calls + kill) throw Killed{};
        };
        try {
            Undo(journal, disk);
        } catch (const Killed&) {
        }
        disk.afterRename = nullptr;

        Undo(journal, disk);

        EXPECT_EQ(disk.Everything(), before);
    }
}

// A temporary name taken by another program between the announcement and
// the rename: the cycle steps aside under another one, and the refused
// rename is marked as not done, so that undo does not take the other
// program's file for the run's.
TEST(UndoAfterARace, ARefusedTemporaryNameIsNotTakenForDone) {
    TempFolder journals;
    FakeFileSystem disk;
    for (const char* name : {"a1", "a2", "q1"}) disk.AddFile(name);
    disk.afterRename = [&](int call) {
        if (call == 1) disk.AddFile(".velloran-cycle-1.tmp", "another program's");
    };
    ASSERT_TRUE(RunUntilKilled(PlanOf(disk, {{"q1", "q2"}, {"a1", "a2"}, {"a2", "a1"}}), disk,
                               journals / "run"));
    disk.afterRename = nullptr;
    ASSERT_EQ(disk.Content("a1"), "a2");
    ASSERT_EQ(disk.Content(".velloran-cycle-1.tmp"), "another program's");

    Undo(journals / "run", disk);

    EXPECT_EQ(disk.Names(), (std::set<std::string>{".velloran-cycle-1.tmp", "a1", "a2", "q1"}));
    EXPECT_EQ(disk.Content("a1"), "a1");
    EXPECT_EQ(disk.Content("a2"), "a2");
    EXPECT_EQ(disk.Content(".velloran-cycle-1.tmp"), "another program's");
}

// Files of a folder renamed in the same run, as find -depth lists them: the
// fake holds folders by their paths, as Windows does, so the folder can go
// back only after the files in it.
TEST(UndoAfterAKill, AFolderRenamedWithTheFilesInIt) {
    TempFolder journals;
    for (int kill = 0; kill <= 4; ++kill) {
        SCOPED_TRACE("killed after rename " + std::to_string(kill));
        FakeFileSystem disk;
        disk.AddFolder("Import");
        disk.AddFolder("Import/Sub1");
        disk.AddFile("Import/Sub1/a1");
        disk.AddFile("Import/Sub1/b2");
        disk.AddFile("Import/c3");
        const auto before = disk.Everything();
        const std::string journal = journals / ("run" + std::to_string(kill));
        disk.afterRename = [kill](int call) {
            if (call == kill) throw Killed{};
        };
        RunUntilKilled(PlanOf(disk, {{"Import/Sub1/a1", "a0001"},
                                     {"Import/Sub1/b2", "b0002"},
                                     {"Import/Sub1", "Sub0001"},
                                     {"Import/c3", "c0003"}}),
                       disk, journal);
        disk.afterRename = nullptr;
        if (kill == 0) {
            ASSERT_EQ(disk.Names("Import/Sub0001"), (std::set<std::string>{"a0001", "b0002"}));
        }

        Undo(journal, disk);

        EXPECT_EQ(disk.Everything(), before);
    }
}

// A journal written by hand: a folder /fake/ and these lines after it.
std::string WriteJournal(const TempFolder& folder, const FakeFileSystem& disk,
                         const std::string& lines, const std::string& version = "2") {
    const std::string path = folder / "journal";
    EXPECT_TRUE(test::WriteWholeFile(path, "velloran-journal\t" + version +
                                               "\ncommand\trename\nfolder\t1\t" +
                                               EscapeName(disk.Root()) + "\n" + lines));
    return path;
}

// Each rule by which undo decides what a rename did, from the disk.
TEST(UndoDecides, FromWhatItFindsOnDisk) {
    const struct {
        const char* what;
        std::vector<std::string> onDisk;
        std::string lines;
        Pairs asked;  // the undo's plan: present name, old name
        std::vector<std::string> gone;
    } cases[] = {
        {"done: the new name is borne, the old one free",
         {"a0001"},
         "rename\t1\t1\ta1\ta0001\nend\t0\t1\n",
         {{"a0001", "a1"}},
         {}},
        {"not done: the new name is free", {"a1"}, "rename\t1\t1\ta1\ta0001\n", {}, {}},
        {"a finished run did what it did not mark, and another file took the old name since",
         {"a1", "a0001"},
         "rename\t1\t1\ta1\ta0001\nend\t0\t1\n",
         {{"a0001", "a1"}},
         {}},
        {"an interrupted run got no further than its last rename done",
         {"a1", "a0001", "b0002"},
         "batch\t2\nrename\t1\t1\tb2\tb0002\nrename\t2\t1\ta1\ta0001\n",
         {{"b0002", "b2"}},
         {}},
        {"an interrupted run got past a rename whose old name is borne again",
         {"a1", "a0001", "b0002"},
         "batch\t2\nrename\t1\t1\ta1\ta0001\nrename\t2\t1\tb2\tb0002\n",
         {{"b0002", "b2"}, {"a0001", "a1"}},
         {}},
        {"marked as not done", {"a0001"}, "rename\t1\t1\ta1\ta0001\nnot-done\t1\t1\n", {}, {}},
        {"a chain goes back the other way",
         {"p2", "p3"},
         "rename\t1\t1\tp2\tp3\nrename\t2\t1\tp1\tp2\nend\t0\t2\n",
         {{"p2", "p1"}, {"p3", "p2"}},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        FakeFileSystem disk;
        for (const std::string& name : c.onDisk) disk.AddFile(name);
        const UndoPreview preview = PreviewUndo(WriteJournal(folder, disk, c.lines), disk);
        Pairs asked;
        for (const PlannedRename& entry : preview.plan.Entries()) {
            asked.emplace_back(entry.oldPath.substr(disk.Root().size()), entry.newName);
        }
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(preview.gone, c.gone);
    }
}

// Version 1 wrote a rename only once done: one whose file is gone is told.
TEST(UndoDecides, AVersionOneRenameWhoseFileIsGoneIsTold) {
    TempFolder folder;
    FakeFileSystem disk;
    disk.AddFile("b0001");
    const UndoOutcome undo =
        Undo(WriteJournal(folder, disk,
                          "rename\t1\t1\ta1\ta0001\nrename\t2\t1\tb1\tb0001\nend\t0\n", "1"),
             disk);
    EXPECT_EQ(undo.gone, std::vector<std::string>{disk / "a0001"});
    EXPECT_EQ(disk.Names(), std::set<std::string>{"b1"});
}

// The lines a cache run took out of its index go back with their files: a
// file that cannot get its key back (another file took it) keeps its line
// out, and so does one that is gone. The line of a key without a file never
// left.
TEST(UndoOfACacheRun, PutsALineBackOnlyWithItsFile) {
    TempFolder journals;
    FakeFileSystem disk;
    const std::string keyA(34, 'A'), keyB(34, 'B'), keyC(34, 'C'), keyD(34, 'D');
    const std::string index = "[Cache]\r\n" + keyA + "=a.dat\r\n" + keyB + "=b.dat\r\n" + keyC +
                              "=c.dat\r\n" + keyD + "=d.dat\r\n";
    disk.AddFile("cache.ini", index);
    for (const std::string& key : {keyA, keyB, keyC}) disk.AddFile(key + ".uxx");
    const ModePlan plan = PlanMode({PlanKind::CacheRestore, {disk / "cache.ini"}, {}}, disk, ",");
    ASSERT_TRUE(RunUntilKilled(plan, disk, journals / "run"));
    ASSERT_EQ(disk.Content("cache.ini"), "[Cache]\r\n" + keyD + "=d.dat\r\n");
    disk.AddFile(keyB + ".uxx", "a new file under the key");
    ASSERT_EQ(disk.OpenFolder(disk.Root())->Remove("c.dat"), kNoError);

    const UndoOutcome undo = Undo(journals / "run", disk);

    EXPECT_EQ(undo.linesBack, 1u);
    EXPECT_EQ(disk.Content("cache.ini"), "[Cache]\r\n" + keyA + "=a.dat\r\n" + keyD + "=d.dat\r\n");
    EXPECT_EQ(disk.Content(keyA + ".uxx"), keyA + ".uxx");
    EXPECT_EQ(disk.Content("b.dat"), keyB + ".uxx");
    EXPECT_EQ(undo.status, 1);

    // Once the key is free, the next undo brings the file and its line back.
    disk.OpenFolder(disk.Root())->Remove(keyB + ".uxx");
    const UndoOutcome again = Undo(journals / "run", disk);
    EXPECT_EQ(again.linesBack, 1u);
    EXPECT_EQ(disk.Content("cache.ini"),
              "[Cache]\r\n" + keyA + "=a.dat\r\n" + keyB + "=b.dat\r\n" + keyD + "=d.dat\r\n");
}

// A journal of an earlier version took out the line of a missing entry
// too. Where the run gave that entry's key to another file (a chain into
// the missing entry), the line belongs to no file of the run's: it goes back
// with the rest, and the index is as before, byte for byte.
TEST(UndoOfACacheRun, PutsBackTheLineOfAMissingEntryThatAChainRanInto) {
    TempFolder journals;
    FakeFileSystem disk;
    const std::string keyA(34, 'A'), keyB(34, 'B');
    const std::string lineA = keyA + "=" + keyB + ".uxx\r\n", lineB = keyB + "=b.dat\r\n";
    disk.AddFile("cache.ini", "[Cache]\r\n");
    disk.AddFile(keyB + ".uxx", "A's file");
    const std::string journal = journals / "run";
    ASSERT_TRUE(test::WriteWholeFile(
        journal, "velloran-journal\t2\ncommand\tcache\nindex\t" + EscapeName(disk / "cache.ini") +
                     "\nfolder\t1\t" + EscapeName(disk.Root()) + "\nbatch\t1\nrename\t1\t1\t" +
                     keyA + ".uxx\t" + keyB + ".uxx\nremoved\t9\t" + EscapeName(lineA) +
                     "\nremoved\t" + std::to_string(9 + lineA.size()) + "\t" + EscapeName(lineB) +
                     "\nindex-written\t9\t" + TextHash("[Cache]\r\n") + "\nend\t1\t1\n"));

    const UndoOutcome undo = Undo(journal, disk);

    EXPECT_EQ(undo.status, 0);
    EXPECT_EQ(undo.linesBack, 2u);
    EXPECT_EQ(disk.Content("cache.ini"), "[Cache]\r\n" + lineA + lineB);
    EXPECT_EQ(disk.Content(keyA + ".uxx"), "A's file");
}

TEST(UndoJournal, RefusesAJournalWhoseFoldersAreNoneOfThem) {
    TempFolder folder;
    FakeFileSystem disk;
    const std::string journal = folder / "journal";
    const std::string nowhere = disk.Root() + "nowhere" + disk.Root().back();
    ASSERT_TRUE(test::WriteWholeFile(journal, "velloran-journal\t2\ncommand\trename\nfolder\t1\t" +
                                                  EscapeName(nowhere) +
                                                  "\nrename\t1\t1\ta1\ta0001\nend\t0\t1\n"));
    try {
        Undo(journal, disk);
        ADD_FAILURE();
    } catch (const RunError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Den Ordner " + nowhere + " aus dem Journal gibt es hier nicht");
    }
}

}  // namespace
}  // namespace velloran
