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
using cli::MatchesLikeCmd;
using test::RunCli;
using test::TempFolder;

// Beyond the plain match (core/text/wildcard_test.cpp): a pattern ending
// in ".*" takes names without a dot too, as cmd's "*.*" does.
TEST(Wildcards, MatchAsCmdMatches) {
    const struct {
        std::string name;
        std::string pattern;
        bool matches;
    } cases[] = {
        {"README", "*.*", true},          {"a.b.c", "*.*", true},    {"img7", "IMG*.*", true},
        {"img7.jpg", "img*.*", true},     {"dsc7", "img*.*", false}, {"img7.jpg", "*.jpg", true},
        {"img7.jpg.bak", "*.jpg", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchesLikeCmd(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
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

    const auto run =
        RunCli({"rename", "-n", "*.jpg", "Karte\\*", "nichts*.jpg", "READ?E"}, "", folder.Path());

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
