// Ctrl+C while the program waits for input, and a standard output that its
// reader closes, through the real program in a child process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "cli/cli_program.h"
#include "cli/cli_test_helpers.h"
#include "support/temp_folder.h"
#include "support/test_platform.h"

namespace velloran {
namespace {

using test::FolderState;
using test::TempFolder;

const std::string kAtOnce = "velloran-cli: Abgebrochen, nichts wurde umbenannt.\n";

// Before the first rename nothing is to be kept true: Ctrl+C ends the
// program at once, also while it waits for a list typed on its terminal.
TEST(CtrlC, EndsTheProgramAtOnceWhileItWaitsForAListOnItsTerminal) {
    TempFolder folder;
    folder.AddFile("img1.jpg");
    const auto before = FolderState(folder);

    const auto run =
        test::RunCliAndInterruptWhileReading({"rename", "--files-from", "-"}, true, folder.Path());

    EXPECT_EQ(run.status, 130) << run.out;
    EXPECT_EQ(run.out, kAtOnce);
    EXPECT_EQ(FolderState(folder), before);
}

// ... and while it waits for a journal from a pipe that nobody writes.
TEST(CtrlC, EndsTheProgramAtOnceWhileItWaitsForAJournalFromAPipe) {
    TempFolder folder;
    ASSERT_TRUE(test::MakeFifo(folder / "journal"));
    // A writer that writes nothing: the program opens the pipe and waits.
    const int writer = open((folder / "journal").c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);

    const auto run =
        test::RunCliAndInterruptWhileReading({"undo", folder / "journal"}, false, folder.Path());
    close(writer);

    EXPECT_EQ(run.status, 130) << run.err;
    EXPECT_EQ(run.err, kAtOnce);
    EXPECT_EQ(run.out, "");
}

// "| head -2": the run stops at its next safe point, as after Ctrl+C; every
// rename it did is in the journal, which ends properly, and the status and
// standard error say why it stopped.
TEST(ClosedOutput, StopsTheRunAtASafePointAndClosesTheJournal) {
    TempFolder folder, elsewhere;
    const std::string list = test::AddNumberedImages(folder, 3000);
    const std::string journal = elsewhere / "run.journal";

    const auto run = test::RunCliIntoClosedPipe(
        {"rename", "--min-length", "6", "--files-from", "-", "--journal", journal}, list,
        folder.Path(), 2);

    EXPECT_EQ(run.status, 141) << run.err;
    EXPECT_EQ(run.out, "img1.jpg\n===> img000001.jpg\n");
    std::string text;
    ASSERT_TRUE(test::ReadWholeFile(journal, text));
    EXPECT_TRUE(text.ends_with("\nend\t141\n")) << text;
    const std::size_t recorded = test::LinesStartingWith(text, "rename\t");
    const std::size_t renamed = test::PaddedToSix(folder);
    EXPECT_GT(recorded, 0u);
    EXPECT_LT(recorded, 3000u);
    EXPECT_EQ(renamed, recorded);
    EXPECT_EQ(run.err,
              "velloran-cli: Die Standardausgabe ist geschlossen, niemand liest mehr: "
              "angehalten, " +
                  std::to_string(recorded) + " Dateien umbenannt, " +
                  std::to_string(3000 - recorded) +
                  " nicht mehr angefasst; das Journal verzeichnet jede Umbenennung.\n");
}

}  // namespace
}  // namespace velloran
