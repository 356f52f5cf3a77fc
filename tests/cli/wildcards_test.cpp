// The wildcards of velloran-cli.exe, which Windows programs expand
// themselves: the match of a name, and the real program in a folder, as
// cmd starts it with a pattern, quoted or not.
#include "cli/wildcards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_program.h"
#include "cli/cli_test_helpers.h"
#include "support/test_platform.h"

namespace velloran {
namespace {

using cli::HoldsWildcard;
using cli::LastPartStart;
using cli::MatchesWildcard;
using test::RunCli;
using test::TempFolder;

TEST(Wildcards, MatchAsCmdMatches) {
    const struct {
        std::string name;
        std::string pattern;
        bool matches;
    } cases[] = {
        {"IMG1.JPG", "*.JPG", true},
        {"IMG1.JPG.BAK", "*.JPG", false},
        {"IMG1.JPG", "IMG?.JPG", true},
        {"IMG12.JPG", "IMG?.JPG", false},
        {"IMG.JPG", "IMG*.JPG", true},
        {"ÜBUNG7.TXT", "?BUNG*", true},  // one character, two bytes
        {"ФОТО2.JPG", "ФОТ?2*", true},
        {"A.B.C", "*.C", true},
        {"ABCABD", "*ABD", true},
        {"README", "*.*", true},  // as in cmd: also names without a dot
        {"IMG7", "IMG*.*", true},
        {"IMG7.JPG", "IMG*.*", true},
        {"DSC7", "IMG*.*", false},
        {"", "*", true},
        {"X", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + " " + c.pattern);
        EXPECT_EQ(MatchesWildcard(c.name, c.pattern), c.matches);
    }
}

TEST(Wildcards, OnlyTheLastPartOfAPathIsAPattern) {
    EXPECT_EQ(LastPartStart("C:\\Fotos\\*.jpg", '\\'), 9u);
    EXPECT_EQ(LastPartStart("C:*.jpg", '\\'), 2u);
    EXPECT_EQ(LastPartStart("*.jpg", '\\'), 0u);
    EXPECT_TRUE(HoldsWildcard("img?.jpg"));
    EXPECT_FALSE(HoldsWildcard("img1.jpg"));
}

// A pattern quoted or not (the test hands it over as one word, as cmd does
// with "*.jpg"), letter case aside, in name order; hidden files left out,
// as cmd leaves them; a folder's path kept before each name; a pattern that
// matches nothing stays as it is.
TEST(Wildcards, TheProgramExpandsItsFileArgumentsOnWindows) {
    VELLORAN_WINDOWS_ONLY("on Linux the shell expands wildcards");
    TempFolder folder;
    for (const char* name : {"übung2.JPG", "Übung1.jpg", "b3.png", "versteckt4.jpg", "README"}) {
        folder.AddFile(name);
    }
    folder.AddFolder("Karte");
    folder.AddFile("Karte/c5.jpg");
    ASSERT_TRUE(test::SetHiddenAttribute(folder / "versteckt4.jpg"));

    const auto run = RunCli({"rename", "-n", "*.jpg", "Karte\\*", "nichts*.jpg", "READ?E"}, "",
                            folder.Path());

    EXPECT_EQ(run.out,
              "umbenennen\tÜbung1.jpg\tÜbung0001.jpg\n"
              "umbenennen\tübung2.JPG\tübung0002.JPG\n"
              "umbenennen\tKarte\\c5.jpg\tc0005.jpg\n"
              "fehlt\tnichts*.jpg\n"
              "ohne-Zahl\tREADME\n");
    EXPECT_EQ(run.status, 1) << run.err;
}

TEST(Wildcards, OnLinuxAQuotedStarNamesAFileOfThatName) {
    VELLORAN_LINUX_ONLY("Windows programs expand wildcards themselves");
    TempFolder folder;
    folder.AddFile("img1.jpg");
    const auto run = RunCli({"rename", "-n", "*.jpg"}, "", folder.Path());
    EXPECT_EQ(run.out, "fehlt\t*.jpg\n");
}

}  // namespace
}  // namespace velloran
