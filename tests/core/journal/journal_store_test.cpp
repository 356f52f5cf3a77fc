// The user's journals: their names, the history, what undo takes back by
// itself, the interrupted run, and which journals are kept.
#include "core/journal/journal_store.h"

#include <gtest/gtest.h>

#include <string>

#include "core/journal/journal_format.h"
#include "core/journal/journal_time.h"
#include "core/os/folders.h"
#include "support/temp_folder.h"
#include "support/test_platform.h"

namespace velloran {
namespace {

using test::TempFolder;

JournalHead Head(const TempFolder& folder) {
    return {PlanKind::Renumber, journal::kFromWindow, std::nullopt, {folder.Path()}};
}

TEST(JournalStore, ListsTheRunsNewestFirstWithHowTheyEnded) {
    TempFolder folder;
    const JournalStore store(folder.Path(), SystemFileSystem());
    store.Create(Head(folder))->End(0, 3);
    {
        const auto interrupted = store.Create(Head(folder));
        ASSERT_TRUE(interrupted->Flush());
    }
    const auto running = store.Create(Head(folder));
    ASSERT_TRUE(running->Flush());

    const std::vector<PastRun> runs = store.History();

    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].number, 1u);
    EXPECT_EQ(runs[0].end, RunEnd::Running);
    EXPECT_EQ(runs[1].end, RunEnd::Interrupted);
    EXPECT_EQ(runs[2].end, RunEnd::Finished);
    EXPECT_EQ(runs[2].number, 3u);
    EXPECT_EQ(runs[2].renamed, 3u);
    EXPECT_EQ(runs[2].mode, PlanKind::Renumber);
    EXPECT_EQ(runs[2].program, "window");
    EXPECT_EQ(runs[2].place, folder.Path());
    ASSERT_TRUE(runs[2].started);
    EXPECT_LE(*runs[2].started, SecondsNow());
    EXPECT_GT(*runs[2].started, SecondsNow() - 60);
    // Undo by itself takes back the newest run not yet wholly undone.
    EXPECT_EQ(store.LatestNotUndone()->path, runs[0].path);
    running->BeginUndo(journal::kFromCommandLine);
    running->EndUndo(0, 0);
    EXPECT_EQ(store.History()[0].undone, Undone::Wholly);
    EXPECT_EQ(store.LatestNotUndone()->path, runs[1].path);
    EXPECT_EQ(store.LatestNotUndone()->number, 2u);
}

TEST(JournalStore, OffersAnInterruptedRunUntilItIsKept) {
    TempFolder folder;
    const JournalStore store(folder.Path(), SystemFileSystem());
    store.Create(Head(folder))->End(0, 1);
    EXPECT_FALSE(store.InterruptedRun());
    store.Create(Head(folder))->Sync();

    const std::optional<PastRun> interrupted = store.InterruptedRun();
    ASSERT_TRUE(interrupted);
    KeepRun(interrupted->path, SystemFileSystem());

    EXPECT_FALSE(store.InterruptedRun());
    EXPECT_TRUE(store.History()[0].kept);
    EXPECT_EQ(store.History()[0].end, RunEnd::Interrupted);
}

// A journal named as the store names them, begun `daysAgo` days ago.
std::string OldJournal(const TempFolder& folder, int daysAgo, int count, bool ended) {
    std::string name = UtcTimeText(SecondsNow() - daysAgo * 24 * 3600);
    for (char& c : name) {
        if (c == ':') c = '-';
    }
    name += count < 10 ? "-00" : "-0";
    name += std::to_string(count);
    name += ".journal";
    EXPECT_TRUE(test::WriteWholeFile(folder / name, "velloran-journal\t2\ncommand\trename\n" +
                                                        std::string(ended ? "end\t0\t0\n" : "")));
    return name;
}

// At least the newest 50 runs and all of the last 30 days are kept; of
// older ones, an interrupted run nobody took back or kept stays too.
TEST(JournalStore, KeepsTheNewestFiftyAndTheLastThirtyDays) {
    TempFolder folder;
    const JournalStore store(folder.Path(), SystemFileSystem());
    const std::string interrupted = OldJournal(folder, 40, 1, false);
    std::vector<std::string> old;
    for (int i = 2; i <= 11; ++i) old.push_back(OldJournal(folder, 40, i, true));
    for (int i = 1; i <= 45; ++i) OldJournal(folder, 10, i, true);
    folder.AddFile("notes.txt");

    store.Prune(SecondsNow());

    // 45 of the last 30 days, and 5 older ones up to 50; the other older
    // ones go, but for the interrupted one.
    const std::set<std::string> names = folder.Names();
    EXPECT_EQ(names.size(), 45u + 5u + 1u + 1u);
    EXPECT_EQ(names.count(interrupted), 1u);
    EXPECT_EQ(names.count("notes.txt"), 1u);
    for (std::size_t i = 0; i < old.size(); ++i)
        EXPECT_EQ(names.count(old[i]), i < 5 ? 0u : 1u) << i;
}

}  // namespace
}  // namespace velloran
