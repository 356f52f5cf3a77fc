// How paths read where a person or a script reads them (the dry run, the
// messages, the history): on Linux as the journal writes them, on Windows
// as Windows paths, each recoverable; and the real program showing them.
#include "cli/shown_path.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/cli_program.h"
#include "cli/cli_test_helpers.h"
#include "core/text/name_escape.h"
#include "support/test_platform.h"

namespace velloran {
namespace {

using cli::ShownPath;
using test::RunCli;
using test::TempFolder;

TEST(ShownPath, OnLinuxReadsAsTheJournalWritesIt) {
    VELLORAN_LINUX_ONLY("a name may hold a backslash on Linux only");
    for (const std::string path : {"/f/Übung/a\\b.jpg", "/f/a\nb", "/f/\xFF.jpg", "\"x\""}) {
        EXPECT_EQ(ShownPath(path), EscapeName(path));
    }
}

TEST(ShownPath, OnWindowsReadsAsAWindowsPathAndComesBackWhole) {
    VELLORAN_WINDOWS_ONLY("the backslash separates folders on Windows only");
    const struct {
        std::string path;
        std::string shown;
    } cases[] = {
        {"C:\\Fotos\\Übung\\", "C:\\Fotos\\Übung\\"},
        {"\\\\server\\share\\x41.jpg", "\\\\server\\share\\x41.jpg"},
        {".\\img1.jpg", ".\\img1.jpg"},
        {"C:\\a\tb.jpg", "\"C:\\\\a\\x09b.jpg\""},
        {"C:\\a\x7F.jpg", "\"C:\\\\a\\x7F.jpg\""},
        {"C:\\\xED\xA0\x80.jpg", "\"C:\\\\\\xED\\xA0\\x80.jpg\""},  // an unpaired surrogate
        {"\"C:\\a\".jpg", "\"\\x22C:\\\\a\\x22.jpg\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ShownPath(c.path), c.shown);
        EXPECT_EQ(test::PathFromShown(ShownPath(c.path)), c.path);
    }
}

// The dry run, a message and the history of a folder with an umlaut, as
// cmd shows them.
TEST(ShownPath, TheProgramShowsWindowsPathsOnWindows) {
    VELLORAN_WINDOWS_ONLY("the backslash separates folders on Windows only");
    const test::ScopedStateHome home;
    TempFolder folder;
    folder.AddFolder("Übung");
    folder.AddFile("Übung/img1.jpg");
    folder.AddFile("Übung/img0001.jpg");
    folder.AddFile("Übung/img2.jpg");
    const std::string place = folder / "Übung/";

    const auto dryRun = RunCli({"rename", "-n", place + "img2.jpg"});
    EXPECT_EQ(dryRun.out, "umbenennen\t" + place + "img2.jpg\timg0002.jpg\n");

    const auto run = RunCli({"rename", place + "img1.jpg", place + "img2.jpg"});
    EXPECT_NE(run.err.find("velloran-cli: " + place + "img1.jpg: "), std::string::npos) << run.err;

    const auto history = RunCli({"history"});
    ASSERT_EQ(test::LinesOf(history.out).size(), 2u) << history.out;
    EXPECT_TRUE(test::LinesOf(history.out)[1].ends_with("  " + place)) << history.out;
}

}  // namespace
}  // namespace velloran
