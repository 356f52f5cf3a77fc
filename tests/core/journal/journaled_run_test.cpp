// A run with its journal, all or nothing.
#include "core/journal/journaled_run.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/errors.h"
#include "core/journal/journal_record.h"
#include "core/plan/mode_plan.h"
#include "support/fake_file_system.h"
#include "support/temp_folder.h"
#include "support/vector_log.h"

namespace velloran {
namespace {

using test::FakeFileSystem;
using test::TempFolder;
using test::VectorLog;

// Runs whole plans through CarryOutJournaled with all or nothing chosen, on a fake disk but with a
// real journal file in a temporary folder. PlanOf lets DecideConflicts judge the pairs against the
// disk, so the files must be added before it is called. One test has the plan itself refuse a
// file, the other has a rename fail midway; both end with the old names on disk, but only the
// second leaves a journal.
ModePlan PlanOf(FakeFileSystem& disk,
                const std::vector<std::pair<std::string, std::string>>& pairs) {
    RenamePlan plan{PlanKind::RenameByNumber, {}};
    for (const auto& [name, newName] : pairs) plan.entries.push_back({disk / name, newName});
    return {DecideConflicts(std::move(plan), disk), std::nullopt};
}

JournalChoice AllOrNothing(const std::string& path) {
    JournalChoice choice;
    choice.where = JournalChoice::Where::File;
    choice.file = path;
    choice.allOrNothing = true;
    return choice;
}

// Two files offered one name: the plan refuses the second, so nothing moves,
// and no journal is begun for a run that did nothing.
TEST(AllOrNothing, NothingMovesWhenThePlanRefusesAFile) {
    TempFolder journals;
    FakeFileSystem disk;
    for (const char* name : {"a1", "a01", "b2"}) disk.AddFile(name);
    VectorLog log;

    // a1 comes before a01 in the plan and so gets a0001; a01 is the one refused, and b2 stays put
    // although nothing stands in its way.
    const JournaledRun run =
        CarryOutJournaled(PlanOf(disk, {{"b2", "b0002"}, {"a1", "a0001"}, {"a01", "a0001"}}), disk,
                          log, NoObserver(), AllOrNothing(journals / "run"));

    EXPECT_TRUE(run.refusedWhole);
    EXPECT_EQ(disk.Names(), (std::set<std::string>{"a1", "a01", "b2"}));
    // The names alone would look the same after renames that were taken back; no call at all shows
    // that none was tried.
    EXPECT_EQ(disk.RenameCalls(), 0);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{disk / "a01", "couldnt be renamed to", "a0001"}));
    EXPECT_TRUE(run.journalPath.empty());
    EXPECT_EQ(journals.Names(), std::set<std::string>{});
}

// The third rename fails on disk: the run stops, the two done go back, and
// the log and the journal say so.
TEST(AllOrNothing, ARenameThatFailsTakesTheRunBack) {
    TempFolder journals;
    FakeFileSystem disk;
    for (const char* name : {"a1", "b2", "c3", "d4"}) disk.AddFile(name);
    const auto before = disk.Everything();
    disk.FailRename(3);
    VectorLog log;

    const JournaledRun run = CarryOutJournaled(
        PlanOf(disk, {{"a1", "a0001"}, {"b2", "b0002"}, {"c3", "c0003"}, {"d4", "d0004"}}), disk,
        log, NoObserver(), AllOrNothing(journals / "run"));

    EXPECT_EQ(disk.Everything(), before);
    ASSERT_TRUE(run.takenBack);
    EXPECT_EQ(run.takenBack->Restored(), 2u);
    EXPECT_EQ(run.takenBack->status, 0);
    const std::vector<std::string> expected = {
        disk / "a1",
        "===> a0001",
        disk / "b2",
        "===> b0002",
        disk / "c3",
        "couldnt be renamed to",
        "c0003",
        "Alles oder nichts: eine Datei ließ sich nicht umbenennen; die schon umbenannten "
        "bekommen ihre alten Namen zurück",
        disk / "b0002",
        "===> b2",
        disk / "a0001",
        "===> a1"};
    EXPECT_EQ(log.lines, expected);
    const JournalRecord journal = ReadJournal(run.journalPath, disk);
    EXPECT_EQ(journal.endStatus, 1);
    ASSERT_EQ(journal.undos.size(), 1u);
    EXPECT_EQ(journal.undos[0].status, 0);
}

// Each rename of this run finds its new name taken, by the file itself in
// other letters, on a file system whose case rule cannot be told: each goes
// on through a temporary name, announced anew, and gives up the rest of its
// batch. The batches after such a break start small, so the journal holds a
// few lines per file, not the rest of the batch again for each.
TEST(JournaledRun, AJournalStaysInProportionWhenEveryRenameTakesADetour) {
    constexpr int kFiles = 2000;
    TempFolder journals;
    FakeFileSystem disk;
    disk.IgnoreLetterCase();
    disk.HideCaseRule();
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int i = 0; i < kFiles; ++i) {
        const std::string name = "IMG" + std::to_string(i) + ".JPG";
        disk.AddFile(name);
        pairs.emplace_back(name, "img" + std::to_string(i) + ".jpg");
    }
    JournalChoice choice;
    choice.where = JournalChoice::Where::File;
    choice.file = journals / "run";
    VectorLog log;

    CarryOutJournaled(PlanOf(disk, pairs), disk, log, NoObserver(), choice);

    EXPECT_EQ(disk.Names().count("img1999.jpg"), 1u);
    const JournalRecord record = ReadJournal(choice.file, disk);
    // Three renames of each file (there, back under the new name, none
    // failed), and a few given up at each break.
    EXPECT_LT(record.renames.size(), 8u * kFiles);
}

// The journal goes through the file system the run is given, as the renames
// do: where its journals cannot be opened, the run raises before it renames
// anything, and nothing is made on the real disk under the journal's path.
TEST(JournaledRun, WritesItsJournalThroughTheFileSystemItIsGiven) {
    TempFolder journals;
    FakeFileSystem disk;
    disk.RefuseJournals();
    disk.AddFile("a1");
    JournalChoice choice;
    choice.where = JournalChoice::Where::File;
    choice.file = journals / "run";
    VectorLog log;

    EXPECT_THROW(
        CarryOutJournaled(PlanOf(disk, {{"a1", "a0001"}}), disk, log, NoObserver(), choice),
        CannotCreateFileError);

    EXPECT_EQ(disk.Names(), std::set<std::string>{"a1"});
    EXPECT_EQ(journals.Names(), std::set<std::string>{});
}

}  // namespace
}  // namespace velloran
