#include "core/run/report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/vector_log.h"

namespace velloran {
namespace {

using test::VectorLog;
using Lines = std::vector<std::string>;

// One entry of each kind, with the outcome each had, in both log styles.
struct Entry {
    PlannedRename planned;
    RenameOutcome outcome;
};

Lines Report(PlanKind kind, const std::vector<Entry>& entries) {
    RenamePlan plan{kind, {}};
    RunResult result;
    for (const Entry& entry : entries) {
        plan.entries.push_back(entry.planned);
        result.outcomes.push_back({entry.outcome});
    }
    result.stranded.emplace_back(4, ".velloran-cycle-1.tmp");
    VectorLog log;
    ReportRun(DecideConflicts(std::move(plan)), result, log);
    return log.lines;
}

const std::vector<Entry> kEntries = {
    {{"/f/a1", "a0001"}, RenameOutcome::Renamed},
    {{"/f/a0002", "a0002", PlanVerdict::AlreadyNamed}, RenameOutcome::AlreadyNamed},
    {{"/f/b3", "b0003"}, RenameOutcome::Failed},
    {{"/f/c4", "c0004"}, RenameOutcome::NotAttempted},
    {{"/f/d5", "d0005"}, RenameOutcome::Stranded},
    {{"/f/readme", "", PlanVerdict::NoNumber}, RenameOutcome::Skipped},
    {{"/f/KEY.uxx", "", PlanVerdict::NotFound}, RenameOutcome::Failed},
};

TEST(ReportRun, NumberModesLogEveryFileWithTheNameItBears) {
    EXPECT_EQ(
        Report(PlanKind::Renumber, {kEntries.begin(), kEntries.end() - 1}),
        (Lines{"/f/a1", "===> a0001", "/f/a0002", "===> a0002", "/f/b3", "couldnt be renamed to",
               "b0003", "/f/d5", "===> .velloran-cycle-1.tmp", "/f/readme"}));
}

TEST(ReportRun, TheCacheLogsOnlyWhatWasNotRestored) {
    std::vector<Entry> entries(kEntries.begin(), kEntries.end());
    entries.erase(entries.begin() + 5);  // no NoNumber entries in a cache
    // The same key listed again, after the first entry restored its file.
    entries.push_back(
        {{"/f/a1", "other", PlanVerdict::Refused, Refusal::ChosenTwice, 0}, RenameOutcome::Failed});
    entries.push_back(
        {{"/f/b3", "other", PlanVerdict::Refused, Refusal::ChosenTwice, 2}, RenameOutcome::Failed});
    EXPECT_EQ(Report(PlanKind::CacheRestore, entries),
              (Lines{"/f/b3", "couldnt be renamed to", "b0003", "/f/d5",
                     "===> .velloran-cycle-1.tmp", "/f/KEY.uxx Not found", "/f/a1 Not found",
                     "/f/b3", "couldnt be renamed to", "other"}));
}

}  // namespace
}  // namespace velloran
