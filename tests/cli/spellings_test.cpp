// One file is one file, whatever path names it: rename and renumber through
// the real program, with the file chosen under each spelling of its folder.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cli/cli_program.h"
#include "cli/cli_test_helpers.h"
#include "support/temp_folder.h"
#include "support/test_platform.h"

namespace velloran {
namespace {

using test::LinesStartingWith;
using test::RunCli;
using test::TempFolder;

// The program runs in x/, which holds img5.jpg and img7.jpg; "link" beside
// x/ leads to it. img5.jpg is chosen twice, first as it is, then under the
// spelling, and img7.jpg under the spelling: the file is renamed once, the
// numbers leave no gap, and the journal names the folder once.
TEST(OneFileIsOneFile, WhateverSpellingOfItsFolderAPathTakes) {
    for (const bool renumber : {false, true}) {
        for (const std::string spelling : {"./", "../x/", "ABSOLUTE", "LINK"}) {
            TempFolder root;
            root.AddFolder("x");
            root.AddFile("x/img5.jpg");
            root.AddFile("x/img7.jpg");
            root.AddLink("link", "x");
            const std::string folder = spelling == "ABSOLUTE" ? root / "x/"
                                       : spelling == "LINK"   ? root / "link/"
                                                              : spelling;
            SCOPED_TRACE((renumber ? "renumber " : "rename ") + folder);

            const auto run = RunCli({renumber ? "renumber" : "rename", "--journal", root / "j",
                                     "img5.jpg", folder + "img5.jpg", folder + "img7.jpg"},
                                    "", root / "x/");

            const std::string five = renumber ? "img0001.jpg" : "img0005.jpg";
            const std::string seven = renumber ? "img0002.jpg" : "img0007.jpg";
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.err, "");
            EXPECT_EQ(run.out, "img5.jpg\n===> " + five + "\n" + folder + "img5.jpg\n===> " + five +
                                   "\n" + folder + "img7.jpg\n===> " + seven + "\n");
            EXPECT_EQ(test::NamesIn(root / "x/"), (std::set<std::string>{five, seven}));
            EXPECT_EQ(root.Content("x/" + five), "x/img5.jpg");
            std::string journal;
            ASSERT_TRUE(test::ReadWholeFile(root / "j", journal));
            EXPECT_EQ(LinesStartingWith(journal, "folder\t"), 1u) << journal;
            EXPECT_EQ(LinesStartingWith(journal, "rename\t"), 2u) << journal;
        }
    }
}

// The dry run shows the later choice as what it is.
TEST(OneFileIsOneFile, TheDryRunShowsALaterChoiceAsTheSameFile) {
    TempFolder folder;
    folder.AddFile("img5.jpg");
    const auto run = RunCli({"renumber", "-n", "./img5.jpg", "img5.jpg"}, "", folder.Path());
    EXPECT_EQ(run.out, "umbenennen\t./img5.jpg\timg0001.jpg\ndoppelt\timg5.jpg\timg0001.jpg\n");
    EXPECT_EQ(run.status, 0);
}

}  // namespace
}  // namespace velloran
