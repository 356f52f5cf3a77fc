// The cache through the real program: the run, its dry run, and the undo
// of a run with a journal, which gives back the files and the index byte
// for byte.
#include <gtest/gtest.h>

#include <string>

#include "cli/cli_program.h"
#include "cli/cli_test_helpers.h"
#include "support/test_platform.h"

namespace velloran {
namespace {

using test::FolderState;
using test::RunCli;
using test::TempFolder;

// A 34-character key that starts with stem.
std::string Key(const std::string& stem) {
    return stem + std::string(34 - stem.size(), '0');
}

// Two entries swap the names of their cached files (a cycle through a
// temporary name), one restores a file, one names a missing file, and one
// has no break at the end.
class CacheFolder : public ::testing::Test {
protected:
    CacheFolder() {
        folder_.AddFile("cache.ini", index_);
        for (const char* stem : {"SWAPA", "SWAPB", "PLAIN"}) folder_.AddFile(Key(stem) + ".uxx");
    }

    const std::string index_ = "[Cache]\r\n" + Key("SWAPA") + "=" + Key("SWAPB") + ".uxx\r\n" +
                               Key("MISSING") + "=gone.u\n" + Key("SWAPB") + "=" + Key("SWAPA") +
                               ".uxx\r\n\r\n" + Key("PLAIN") + "=Textures.utx";
    TempFolder folder_;
};

TEST_F(CacheFolder, DryRunPrintsThePlanAndLeavesIndexAndFiles) {
    const auto before = FolderState(folder_);
    const auto run = RunCli({"cache", "-n", folder_ / "cache.ini"});
    // Paths as the dry run writes them: as they are, Windows' separator too.
    const auto path = [&](const std::string& key) { return folder_ / (key + ".uxx"); };
    EXPECT_EQ(run.out, "umbenennen\t" + path(Key("SWAPA")) + "\t" + Key("SWAPB") + ".uxx\n" +
                           "fehlt\t" + path(Key("MISSING")) + "\tgone.u\n" + "umbenennen\t" +
                           path(Key("SWAPB")) + "\t" + Key("SWAPA") + ".uxx\n" + "umbenennen\t" +
                           path(Key("PLAIN")) + "\tTextures.utx\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(FolderState(folder_), before);
}

TEST_F(CacheFolder, UndoGivesBackEveryFileAndTheIndexByteForByte) {
    const auto before = FolderState(folder_);
    const std::string journal = folder_ / "run.journal";

    const auto run = RunCli({"cache", "--journal", journal, folder_ / "cache.ini"});

    EXPECT_EQ(run.out, folder_ / Key("MISSING") + ".uxx Not found\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(folder_.Content("cache.ini"), "[Cache]\r\n\r\n");
    EXPECT_EQ(folder_.Content("Textures.utx"), Key("PLAIN") + ".uxx");
    EXPECT_EQ(folder_.Content(Key("SWAPA") + ".uxx"), Key("SWAPB") + ".uxx");
    std::string text;
    ASSERT_TRUE(test::ReadWholeFile(journal, text));
    EXPECT_NE(text.find(".velloran-cycle-1.tmp"), std::string::npos) << text;

    const auto undo = RunCli({"undo", journal});

    EXPECT_EQ(undo.status, 0) << undo.err;
    auto after = FolderState(folder_);
    after.erase("run.journal");
    EXPECT_EQ(after, before);

    // The files bear the cycle's old names again, so undoing its renames
    // once more would swap them back: the journal's marks prevent it.
    const auto again = RunCli({"undo", journal});
    EXPECT_EQ(again.status, 0) << again.err;
    after = FolderState(folder_);
    after.erase("run.journal");
    EXPECT_EQ(after, before);
}

// The game wrote to the index after the run: undo adds the lines it lacks
// at the end of its text, with a line break before them, and keeps every
// byte that is there.
TEST_F(CacheFolder, UndoAppendsTheLinesToAnIndexThatChangedMeanwhile) {
    const std::string journal = folder_ / "run.journal";
    RunCli({"cache", "--journal", journal, folder_ / "cache.ini"});
    const std::string changed = "[Cache]\r\n\r\n" + Key("NEW") + "=new.u";
    folder_.AddFile("cache.ini", changed);

    const auto undo = RunCli({"undo", journal});

    EXPECT_EQ(undo.status, 0) << undo.err;
    EXPECT_EQ(folder_.Content("cache.ini"), changed + "\r\n" + Key("SWAPA") + "=" + Key("SWAPB") +
                                                ".uxx\r\n" + Key("MISSING") + "=gone.u\n" +
                                                Key("SWAPB") + "=" + Key("SWAPA") + ".uxx\r\n" +
                                                Key("PLAIN") + "=Textures.utx");
}

// A run killed while it rewrote the index leaves the rewrite's temporary
// file beside the untouched index; undo removes it with the run. A run
// that ended left none of its own, so a file of that name then stays.
TEST_F(CacheFolder, UndoRemovesTheTemporaryIndexOfARunKilledWhileItRewroteTheIndex) {
    for (const bool ended : {false, true}) {
        SCOPED_TRACE(ended ? "ended" : "killed");
        TempFolder folder;
        folder.AddFile("cache.ini", index_);
        for (const char* stem : {"SWAPA", "SWAPB", "PLAIN"}) folder.AddFile(Key(stem) + ".uxx");
        const auto before = FolderState(folder);
        const std::string journal = folder / "run.journal";
        RunCli({"cache", "--journal", journal, folder / "cache.ini"});
        // As the kill left it: the index as it was, the new one beside it.
        std::string text;
        ASSERT_TRUE(test::ReadWholeFile(journal, text));
        if (!ended) text.erase(text.rfind("end\t"));
        ASSERT_TRUE(test::WriteWholeFile(journal, text));
        folder.AddFile("cache.ini", index_);
        folder.AddFile(".velloran-index-Ab3dE9", "[Cache]\r\n\r\n");

        const auto undo = RunCli({"undo", journal});

        EXPECT_EQ(undo.status, 0) << undo.err;
        auto after = FolderState(folder);
        after.erase("run.journal");
        if (ended) {
            EXPECT_EQ(after.count(".velloran-index-Ab3dE9"), 1u);
            after.erase(".velloran-index-Ab3dE9");
        }
        EXPECT_EQ(after, before);
    }
}

}  // namespace
}  // namespace velloran
