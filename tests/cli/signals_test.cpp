// Ctrl+C while the program waits for input, and a standard output that its
// reader closes, through the real program in a child process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "cli/cli_program.h"
#include "cli/cli_test_helpers.h"
#include "core/core_texts.h"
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

// Undo reads its journal and plans before its first rename, and changes
// nothing meanwhile: Ctrl+C ends it at once there, as it ends a run while
// that plans, and the journal stays as it was (no undo begun in it). The
// journal names 300,000 renames, so that reading and planning it lasts.
TEST(CtrlC, EndsAnUndoAtOnceWhileItReadsItsJournal) {
    TempFolder folder;
    folder.AddFile("g1");
    std::string text = "velloran-journal\t2\nstarted\t2026-12-15T14:54:00Z\tcli\n"
                       "command\trename\nfolder\t1\t" +
                       folder.Path() + "\nbatch\t300000\n";
    for (int i = 1; i <= 300000; ++i) {
        const std::string n = std::to_string(i);
        text += "rename\t" + n + "\t1\tf" + n + "\tg" + n + "\n";
    }
    text += "end\t0\t300000\n";
    const std::string journal = folder / "run.journal";
    ASSERT_TRUE(test::WriteWholeFile(journal, text));
    const auto before = FolderState(folder);

    const auto run = test::RunCliAndInterruptOnceOpen({"undo", journal}, journal);

    EXPECT_EQ(run.status, 130) << run.err;
    EXPECT_EQ(run.err, kAtOnce);
    EXPECT_EQ(FolderState(folder), before);
}

// A journal is read only from a regular file: one from a pipe that nobody
// writes is refused at once, never waited for.
TEST(Undo, RefusesAJournalFromAPipeAtOnce) {
    TempFolder folder;
    ASSERT_TRUE(test::MakeFifo(folder / "journal"));
    // A writer that writes nothing: a program that read the pipe would wait.
    const int writer = open((folder / "journal").c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);

    const auto run = test::RunCli({"undo", folder / "journal"}, "", folder.Path());
    close(writer);

    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(run.err, "velloran-cli: Das Journal " + folder / "journal" +
                           " ist keine gewöhnliche Datei, sondern eine Pipe.\n");
    EXPECT_EQ(run.out, "");
}

// "| head -2": the run stops at its next safe point, as after Ctrl+C; the
// journal ends properly, as a cancelled run's, and the status and standard
// error say why it stopped.
TEST(ClosedOutput, StopsTheRunAtASafePointAndClosesTheJournal) {
    TempFolder folder, elsewhere;
    const std::string list = test::AddNumberedImages(folder, 3000);
    const std::string journal = elsewhere / "run.journal";

    const auto run = test::RunCliIntoClosedPipe(
        {"rename", "--min-length", "6", "--files-from", "-", "--journal", journal}, list,
        folder.Path(), 2);

    EXPECT_EQ(run.status, 141) << run.err;
    EXPECT_EQ(run.out, "img1.jpg\n===> img000001.jpg\n");
    const std::size_t renamed = test::PaddedToSix(folder);
    EXPECT_GT(renamed, 0u);
    EXPECT_LT(renamed, 3000u);
    std::string text;
    ASSERT_TRUE(test::ReadWholeFile(journal, text));
    const std::size_t end = text.rfind("\nend\t130\t" + std::to_string(renamed) + "\t#");
    EXPECT_NE(end, std::string::npos) << text;
    EXPECT_EQ(text.find('\n', end + 1), text.size() - 1) << "the last line";
    EXPECT_EQ(run.err,
              "velloran-cli: Die Standardausgabe ist geschlossen, niemand liest mehr: "
              "angehalten, " +
                  GroupedNumber(renamed, ".") + " Dateien umbenannt, " +
                  GroupedNumber(3000 - renamed, ".") +
                  " nicht mehr angefasst; das Journal verzeichnet jede Umbenennung.\n");
}

}  // namespace
}  // namespace velloran
