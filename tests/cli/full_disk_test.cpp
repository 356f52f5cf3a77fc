// A state folder on a small file system, through the real program: a run
// whose journal has no room renames nothing and says so, and an undo works
// when the journal's disk has filled up since its run.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "cli/cli_program.h"
#include "cli/cli_test_helpers.h"
#include "support/posix/tiny_file_system.h"
#include "support/test_platform.h"

namespace velloran {
namespace {

using test::RunCli;
using test::TempFolder;
using test::TinyFileSystem;

// The journals go to the small file system for the life of the object.
class StateOn {
public:
    explicit StateOn(const TinyFileSystem& disk) : old_(test::StateHomeVariable()) {
        test::SetStateHomeVariable(disk.Path());
    }
    ~StateOn() { test::SetStateHomeVariable(old_); }
    StateOn(const StateOn&) = delete;
    StateOn& operator=(const StateOn&) = delete;

private:
    std::optional<std::string> old_;
};

// Writes to the disk until it is full.
void Fill(const TinyFileSystem& disk) {
    std::FILE* file = std::fopen((disk.Path() + "filler").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    const std::string block(4096, 'x');
    while (std::fwrite(block.data(), 1, block.size(), file) == block.size() &&
           std::fflush(file) == 0) {
    }
    std::fclose(file);
}

TEST(FullDisk, ARunWhoseJournalHasNoRoomRenamesNothing) {
    const TinyFileSystem disk(64 * 1024);
    if (!disk.WhyNot().empty()) GTEST_SKIP() << disk.WhyNot();
    const StateOn state(disk);
    TempFolder folder;
    const std::string list = test::AddNumberedImages(folder, 5000);

    const auto run = RunCli(
        {"rename", "-q", "--all-or-nothing", "--min-length", "6", "--files-from", "-"}, list,
        folder.Path());

    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("ist kein Platz"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("nichts wurde umbenannt"), std::string::npos) << run.err;
    EXPECT_EQ(test::PaddedToSix(folder), 0u);
    EXPECT_EQ(RunCli({"history"}).out, "Noch keine Läufe aufgezeichnet\n");
}

// The room set aside with the run holds its undo's lines as well.
TEST(FullDisk, UndoWorksWhenTheJournalsDiskFilledUpSince) {
    const TinyFileSystem disk(512 * 1024);
    if (!disk.WhyNot().empty()) GTEST_SKIP() << disk.WhyNot();
    const StateOn state(disk);
    TempFolder folder;
    const std::string list = test::AddNumberedImages(folder, 300);
    ASSERT_EQ(RunCli({"rename", "-q", "--min-length", "6", "--files-from", "-"}, list,
                     folder.Path())
                  .status,
              0);
    Fill(disk);

    const auto undo = RunCli({"undo", "-q"});

    EXPECT_EQ(undo.status, 0) << undo.err;
    EXPECT_EQ(test::PaddedToSix(folder), 0u);
    EXPECT_NE(RunCli({"history"}).out.find("rückgängig gemacht"), std::string::npos);
}

// A journal whose room was never set aside where it lies (copied there, or
// on a file system that sets none aside) cannot take an undo's own lines on
// a full disk: the undo puts every file back all the same, ends with the
// status of what it did, and says that its lines are missing; the next undo
// finds on the disk that nothing is left to do.
TEST(FullDisk, AnUndoWhoseJournalCannotTakeItsLinesPutsEveryFileBack) {
    const TinyFileSystem disk(256 * 1024);
    if (!disk.WhyNot().empty()) GTEST_SKIP() << disk.WhyNot();
    TempFolder folder;
    const std::string list = test::AddNumberedImages(folder, 300);
    const std::string written = folder / "run.journal";
    ASSERT_EQ(
        RunCli({"rename", "-q", "--min-length", "6", "--journal", written, "--files-from", "-"},
               list, folder.Path())
            .status,
        0);
    std::string text;
    ASSERT_TRUE(test::ReadWholeFile(written, text));
    const std::string journal = disk.Path() + "run.journal";
    ASSERT_TRUE(test::WriteWholeFile(journal, text));
    Fill(disk);

    const auto undo = RunCli({"undo", "-q", journal});

    EXPECT_EQ(undo.status, 0) << undo.err;
    EXPECT_EQ(test::PaddedToSix(folder), 0u);
    EXPECT_NE(undo.err.find(journal + " kann nicht weitergeschrieben werden"), std::string::npos)
        << undo.err;
    const auto again = RunCli({"undo", "-q", journal});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(test::PaddedToSix(folder), 0u);
}

}  // namespace
}  // namespace velloran
