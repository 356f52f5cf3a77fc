/*
 * Checks the lines that ReportRun logs for a finished run, once in the style of the number modes
 * and once in that of the cache. A helper turns a table of entries into a plan, a matching list of
 * outcomes and a fake disk, sends the plan through DecideConflicts and hands what comes back to
 * ReportRun. The collected log is then compared line by line, with the fake's root written as
 * "/f/" so that one expectation serves both kinds of folder separator.
 */
#include "core/run/report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_file_system.h"
#include "support/vector_log.h"

namespace velloran {
namespace {

using test::FakeFileSystem;
using test::VectorLog;
using Lines = std::vector<std::string>;

// One entry of each kind, with the outcome each had, in both log styles.
struct Entry {
    PlannedRename planned;  // its path names a file of the fake's root
    RenameOutcome outcome;
};

// Plan entries and outcomes are filled in the same loop, so entry i of the plan and outcome i of
// the result belong together.
Lines Report(PlanKind kind, const std::vector<Entry>& entries) {
    FakeFileSystem disk;
    RenamePlan plan{kind, {}};
    RunResult result;
    for (const Entry& entry : entries) {
        plan.entries.push_back(entry.planned);
        plan.entries.back().oldPath = disk / entry.planned.oldPath;
        // An entry marked NotFound gets no file, so that the disk agrees with its verdict. A name
        // listed twice is simply added again and still stands for one file.
        if (entry.planned.verdict != PlanVerdict::NotFound) disk.AddFile(entry.planned.oldPath);
        result.outcomes.push_back({entry.outcome});
    }
    // The 4 is the index of "d5" in the table. Both tests must keep it there: one drops and
    // appends entries at the end, the other erases index 5.
    result.stranded.emplace_back(4, ".velloran-cycle-1.tmp");
    VectorLog log;
    ReportRun(DecideConflicts(std::move(plan), disk), result, log);
    for (std::string& line : log.lines) {
        // Only lines with a path begin with the root: "/fake/a1" becomes "/f/a1", while "===>
        // a0001" stays as it is.
        if (line.starts_with(disk.Root())) line = "/f/" + line.substr(disk.Root().size());
    }
    return log.lines;
}

// The order matters: "KEY.uxx" stands last so that the first test can leave it out with end() - 1,
// and "readme" has the index 5 that the second test erases.
const std::vector<Entry> kEntries = {
    {{"a1", "a0001"}, RenameOutcome::Renamed},
    {{"a0002", "a0002", PlanVerdict::AlreadyNamed}, RenameOutcome::AlreadyNamed},
    {{"b3", "b0003"}, RenameOutcome::Failed},
    {{"c4", "c0004"}, RenameOutcome::NotAttempted},
    {{"d5", "d0005"}, RenameOutcome::Stranded},
    {{"readme", "", PlanVerdict::NoNumber}, RenameOutcome::Skipped},
    {{"KEY.uxx", "", PlanVerdict::NotFound}, RenameOutcome::Failed},
};

// "c4" was not attempted and gets no line, while "readme", without a number, gets its path alone.
// The repeated entries show the first entry's outcome, never the name "other".
TEST(ReportRun, NumberModesLogEveryFileWithTheNameItBears) {
    std::vector<Entry> entries(kEntries.begin(), kEntries.end() - 1);
    // Later choices of files tell what became of their first choices.
    for (const char* name : {"a1", "b3", "c4", "d5"}) {
        entries.push_back({{name, "other"}, RenameOutcome::SameFile});
    }
    // A missing file: the name it was offered, or its path alone.
    entries.push_back({{"gone6", "gone0006", PlanVerdict::NotFound}, RenameOutcome::Failed});
    entries.push_back({{"gone", "", PlanVerdict::NotFound}, RenameOutcome::Failed});
    EXPECT_EQ(Report(PlanKind::Renumber, entries), (Lines{"/f/a1",
                                                          "===> a0001",
                                                          "/f/a0002",
                                                          "===> a0002",
                                                          "/f/b3",
                                                          "couldnt be renamed to",
                                                          "b0003",
                                                          "/f/d5",
                                                          "===> .velloran-cycle-1.tmp",
                                                          "/f/readme",
                                                          "/f/a1",
                                                          "===> a0001",
                                                          "/f/b3",
                                                          "couldnt be renamed to",
                                                          "b0003",
                                                          "/f/d5",
                                                          "===> .velloran-cycle-1.tmp",
                                                          "/f/gone6",
                                                          "couldnt be renamed to",
                                                          "gone0006",
                                                          "/f/gone"}));
}

// Restored and already named files leave no line. The second "a1" is "Not found" because the first
// entry has moved that file away; "b3" kept its name, so its second entry reports the failure with
// its own target, "other".
TEST(ReportRun, TheCacheLogsOnlyWhatWasNotRestored) {
    std::vector<Entry> entries(kEntries.begin(), kEntries.end());
    entries.erase(entries.begin() + 5);  // no NoNumber entries in a cache
    // The same key listed again, after the first entry restored its file,
    // and after it failed to.
    entries.push_back({{"a1", "other"}, RenameOutcome::Failed});
    entries.push_back({{"b3", "other"}, RenameOutcome::Failed});
    EXPECT_EQ(Report(PlanKind::CacheRestore, entries),
              (Lines{"/f/b3", "couldnt be renamed to", "b0003", "/f/d5",
                     "===> .velloran-cycle-1.tmp", "/f/KEY.uxx Not found", "/f/a1 Not found",
                     "/f/b3", "couldnt be renamed to", "other"}));
}

}  // namespace
}  // namespace velloran
