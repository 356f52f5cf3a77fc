// The journal on Windows through the real velloran-cli.exe: every run is
// journaled by default into the state folder in %LOCALAPPDATA%, a second
// run gets a journal of its own, history lists both (the latest first),
// and undo takes back the latest run or the one named by its number;
// --no-journal writes none.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "cli/cli_program.h"
#include "cli/cli_test_helpers.h"
#include "support/test_platform.h"

namespace velloran {
namespace {

using test::RunCli;
using test::TempFolder;

std::size_t JournalCount(const std::string& folder) {
    std::error_code error;
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        count += entry.is_regular_file() ? 1 : 0;
    }
    return count;
}

TEST(JournalOnWindows, EveryRunIsJournaledListedAndUndone) {
    const test::ScopedStateHome home;
    TempFolder folder;
    folder.AddFile("a1", "first");
    folder.AddFile("b1", "second");
    const std::set<std::string> before{"a1", "b1"};
    const std::set<std::string> renamed{"a0001", "b0001"};

    ASSERT_EQ(RunCli({"rename", "a1", "b1"}, "", folder.Path()).status, 0);
    ASSERT_EQ(folder.Names(), renamed);
    EXPECT_EQ(JournalCount(home.Journals()), 1u);

    const auto undo = RunCli({"undo"}, "", folder.Path());
    EXPECT_EQ(undo.status, 0) << undo.err;
    EXPECT_EQ(folder.Names(), before);

    // The second run's journal is a new file beside the first, never the
    // first one written over.
    ASSERT_EQ(RunCli({"rename", "a1", "b1"}, "", folder.Path()).status, 0);
    ASSERT_EQ(folder.Names(), renamed);
    EXPECT_EQ(JournalCount(home.Journals()), 2u);

    const auto history = RunCli({"history"});
    EXPECT_EQ(history.status, 0) << history.err;
    // The latest run first.
    const auto lines = test::LinesOf(history.out);
    ASSERT_EQ(lines.size(), 3u) << history.out;
    EXPECT_TRUE(lines[1].starts_with("   1  ")) << history.out;
    EXPECT_EQ(lines[1].find("rückgängig gemacht"), std::string::npos) << history.out;
    EXPECT_TRUE(lines[2].starts_with("   2  ")) << history.out;
    EXPECT_NE(lines[2].find("rückgängig gemacht"), std::string::npos) << history.out;

    const auto undoOne = RunCli({"undo", "1"}, "", folder.Path());
    EXPECT_EQ(undoOne.status, 0) << undoOne.err;
    EXPECT_EQ(folder.Names(), before);
    EXPECT_EQ(folder.Content("a1"), "first");

    ASSERT_EQ(RunCli({"rename", "--no-journal", "a1"}, "", folder.Path()).status, 0);
    EXPECT_EQ(JournalCount(home.Journals()), 2u);
}

}  // namespace
}  // namespace velloran
