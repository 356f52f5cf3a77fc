/*
 * Plans renames on a fake disk, carries them out and checks how the outcome is counted and put
 * into German sentences. PlanMode makes the plan, CarryOutMode runs it on the same disk, and
 * CountRun sets the plan beside the run's result to fill a RunCounts. SummaryLines turns those
 * counts into one line for each reason and a closing line that depends on the RunEnding. Number
 * grouping and the closing lines for other endings are tested without a run, from plain values and
 * a RunCounts filled by hand.
 */
#include "window_logic/run_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/os/system_errors.h"
#include "core/plan/mode_plan.h"
#include "core/run/mode_run.h"
#include "support/fake_file_system.h"
#include "support/vector_log.h"
#include "window_logic/window_texts.h"

namespace velloran {
namespace {

using test::FakeFileSystem;
using test::VectorLog;

// Nothing touches the disk between planning and running, so a refusal counted here was already
// foreseen by the plan. A test that needs the disk to change in between has to do both steps
// itself. The log's lines are dropped; only the counts are returned.
RunCounts RunOnTheFake(FakeFileSystem& disk, const ModeRequest& request) {
    const ModePlan plan = PlanMode(request, disk, ".");
    VectorLog log;
    return CountRun(plan.plan, CarryOutMode(plan, disk, log));
}

// One reason, one line: a name that the plan found taken and a name taken
// only when the run came to it read the same, and count together.
TEST(CountRun, AReasonTheDiskAndThePlanGiveAlikeIsOneLine) {
    FakeFileSystem disk;
    for (const char* name : {"a1.txt", "b2.txt", "c3.txt", "x0001.txt"}) disk.AddFile(name);
    const ModePlan plan = PlanMode(
        {PlanKind::RenameByNumber, {disk / "a1.txt", disk / "b2.txt", disk / "c3.txt"}, {"x", 4, false}},
        disk, ".");
    // The plan saw only x0001.txt taken, so it refused a1.txt but gave b2.txt and c3.txt the names
    // x0002.txt and x0003.txt. Adding those files now makes both renames fail on the disk: one
    // refusal from the plan and two from the run add up to the 3 expected below.
    disk.AddFile("x0002.txt");  // after the plan
    disk.AddFile("x0003.txt");
    VectorLog log;
    const RunCounts summary = CountRun(plan.plan, CarryOutMode(plan, disk, log));

    EXPECT_EQ(SummaryLines(summary, RunEnding::Finished, "."),
              (std::vector<std::string>{"3 Dateien nicht umbenannt: der Name ist belegt",
                                        "Fertig: 0 Dateien umbenannt, 3 nicht umbenannt."}));
}

TEST(GroupedNumber, GroupsThreeDigitsWithTheRegionalSeparator) {
    // Groups are counted from the right, so 1234567 splits into 1, 234 and 567, while 999 gets no
    // separator. The separator is a string because one such as U+202F takes several bytes in
    // UTF-8.
    const struct {
        std::size_t count;
        std::string separator;
        std::string text;
    } cases[] = {
        {0, ".", "0"},        {999, ".", "999"},        {1000, ".", "1.000"},
        {1234, ",", "1,234"}, {100000, ".", "100.000"}, {1234567, "\u202f", "1\u202f234\u202f567"},
    };
    for (const auto& c : cases) EXPECT_EQ(GroupedNumber(c.count, c.separator), c.text);
    EXPECT_EQ(ProgressText(1234, 100000, "."), "1.234 von 100.000 Dateien");
}

// Every outcome counts once, and each file that kept its name counts under
// its reason: the system's words for a failed rename, the plan's for a
// refusal. A file chosen twice is one file.
TEST(CountRun, CountsEachOutcomeAndSaysWhyFilesKeptTheirNames) {
    FakeFileSystem disk;
    for (const char* name :
         {"a1.txt", "b01.txt", "c3.txt", "x0003.txt", "d4.txt", "x0005.txt", "notiz.txt"}) {
        disk.AddFile(name);
    }
    const RunCounts summary =
        RunOnTheFake(disk, {PlanKind::RenameByNumber,
                            {disk / "a1.txt", disk / "b01.txt", disk / "c3.txt", disk / "d4.txt",
                             disk / "x0005.txt", disk / "notiz.txt", disk / "a1.txt"},
                            {"x", 4, false}});

    // Seven paths were given, but a1.txt appears twice. The six files split into 2 renamed, 2 not
    // renamed, 1 already named and 1 without a number.
    EXPECT_EQ(summary.total, 6u);
    EXPECT_EQ(summary.renamed, 2u);  // a1 and d4
    EXPECT_EQ(summary.notRenamed, 2u);
    EXPECT_EQ(summary.alreadyNamed, 1u);
    EXPECT_EQ(summary.noNumber, 1u);
    EXPECT_EQ(summary.notFound, 0u);
    EXPECT_EQ(summary.untouched, 0u);
    using Reasons = std::vector<std::pair<std::string, std::size_t>>;
    // The comparison depends on order: b01.txt, refused because a1.txt gets x0001.txt first, comes
    // before c3.txt, whose x0003.txt exists.
    Reasons reasons;
    for (const ReasonCount& reason : summary.reasons) {
        reasons.emplace_back(ReasonText(reason.reason), reason.count);
    }
    EXPECT_EQ(reasons, (Reasons{{"eine frühere Datei bekommt diesen Namen", 1},
                                {"der Name ist belegt", 1}}));
    EXPECT_EQ(SummaryLines(summary, RunEnding::Finished, "."),
              (std::vector<std::string>{
                  "1 Datei nicht umbenannt: eine frühere Datei bekommt diesen Namen",
                  "1 Datei nicht umbenannt: der Name ist belegt",
                  "Fertig: 2 Dateien umbenannt, 2 nicht umbenannt, 1 trug ihren Namen schon, 1 "
                  "ohne Zahl."}));
}

// A cache entry is "not found" as its log line says: its file was never
// there, or an earlier entry of its key restored it.
TEST(CountRun, CountsTheCachesMissingFilesAsItsLogTellsThem) {
    const std::string key = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGH";
    const std::string gone = "ZYXWVUTSRQPONMLKJIHGFEDCBAZYXWVUTS";
    FakeFileSystem disk;
    disk.AddFile("cache.ini",
                 "[Cache]\r\n" + key + "=a.dat\r\n" + gone + "=b.dat\r\n" + key + "=c.dat\r\n");
    disk.AddFile(key + ".uxx");
    // The first entry moves the key's file to a.dat, so the third finds nothing left to become
    // c.dat; the second never had a file. That gives 1 renamed and 2 not found.
    const RunCounts summary =
        RunOnTheFake(disk, {PlanKind::CacheRestore, {disk / "cache.ini"}, {}});
    EXPECT_EQ(summary.renamed, 1u);
    EXPECT_EQ(summary.notFound, 2u);
    EXPECT_EQ(summary.notRenamed, 0u);
    // The count of files not renamed is told even when it is 0, but without a reason line.
    EXPECT_EQ(SummaryLines(summary, RunEnding::Finished, "."),
              std::vector<std::string>{
                  "Fertig: 1 Datei umbenannt, 0 nicht umbenannt, 2 nicht gefunden."});
}

TEST(SummaryLines, TellHowTheRunEndedWithGroupedCounts) {
    RunCounts summary;
    // The hand-set counts must add up: 34232 + 2 + 65766 = 100000.
    summary.total = 100000;
    summary.renamed = 34232;
    summary.notRenamed = 2;
    summary.untouched = 65766;
    summary.reasons = {{KeptReason{os::NameTakenError()}, 2}};
    ASSERT_EQ(ReasonText(summary.reasons[0].reason), "der Name ist belegt");
    EXPECT_EQ(SummaryLines(summary, RunEnding::Cancelled, "."),
              (std::vector<std::string>{"2 Dateien nicht umbenannt: der Name ist belegt",
                                        "Abgebrochen: 34.232 Dateien umbenannt, 2 nicht "
                                        "umbenannt; 65.766 von 100.000 Dateien blieben "
                                        "unbearbeitet."}));
    // With no file untouched, the closing line loses its part about files left over. The renamed
    // count rises to 99998 to keep the total at 100000.
    summary.untouched = 0;
    summary.renamed = 99998;
    EXPECT_EQ(SummaryLines(summary, RunEnding::Finished, ",").back(),
              "Fertig: 99,998 Dateien umbenannt, 2 nicht umbenannt.");
    EXPECT_EQ(SummaryLines(summary, RunEnding::Failed, ".").back(),
              "Mit Fehler beendet: 99.998 Dateien umbenannt, 2 nicht umbenannt.");
}

}  // namespace
}  // namespace velloran
