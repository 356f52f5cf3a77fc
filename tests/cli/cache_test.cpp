// The cache through the real program: the run, its dry run, and the undo
// of a run with a journal, which gives back the files and the index byte
// for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_program.h"
#include "cli/cli_test_helpers.h"
#include "core/os/folders.h"
#include "support/game_cache.h"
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
    EXPECT_EQ(folder_.Content("cache.ini"), "[Cache]\r\n" + Key("MISSING") + "=gone.u\n\r\n");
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

// A cached file renamed onto the key of an entry whose own file is missing
// (a chain into the missing entry): the missing entry's line stays, and
// undo gives back the file and the index byte for byte.
TEST(CacheChain, IntoAMissingEntryIsUndoneWithEveryLineOfTheIndex) {
    TempFolder folder;
    const std::string index = "[Cache]\r\n" + Key("CHAIN") + "=" + Key("MISSING") + ".uxx\r\n" +
                              Key("MISSING") + "=gone.u\r\n";
    folder.AddFile("cache.ini", index);
    folder.AddFile(Key("CHAIN") + ".uxx");
    const auto before = FolderState(folder);
    const std::string journal = folder / "run.journal";

    const auto run = RunCli({"cache", "--journal", journal, folder / "cache.ini"});

    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(folder.Content(Key("MISSING") + ".uxx"), Key("CHAIN") + ".uxx");
    EXPECT_EQ(folder.Content("cache.ini"), "[Cache]\r\n" + Key("MISSING") + "=gone.u\r\n");

    const auto undo = RunCli({"undo", journal});

    EXPECT_EQ(undo.status, 0) << undo.err;
    auto after = FolderState(folder);
    after.erase("run.journal");
    EXPECT_EQ(after, before);
}

// An index that nobody may write: the dry run foresees the run's error, the
// run restores the files and ends in it with the index as it was, and undo
// gives the files back and has no index to mend.
TEST_F(CacheFolder, AReadOnlyIndexIsForeseenByTheDryRunAndLeftAloneByUndo) {
    ASSERT_TRUE(test::MakeReadOnly(folder_ / "cache.ini"));
    const auto before = FolderState(folder_);
    const std::string journal = folder_ / "run.journal";
    const std::string error =
        "velloran-cli: Datei " + folder_ / "cache.ini" + " kann nicht erstellt werden.\n";

    const auto dryRun = RunCli({"cache", "-n", folder_ / "cache.ini"});
    EXPECT_EQ(dryRun.status, 2);
    EXPECT_EQ(dryRun.err, error);

    const auto run = RunCli({"cache", "--journal", journal, folder_ / "cache.ini"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(error), std::string::npos) << run.err;
    EXPECT_EQ(folder_.Content("cache.ini"), index_);
    EXPECT_EQ(folder_.Content("Textures.utx"), Key("PLAIN") + ".uxx");

    const auto undo = RunCli({"undo", journal});
    EXPECT_EQ(undo.status, 0) << undo.err;
    auto after = FolderState(folder_);
    after.erase("run.journal");
    EXPECT_EQ(after, before);
}

// A cache as the game writes it, restored in place and into the game's
// folders through the real program: each file the dry run says it renames
// bears its new name after the run, each it refuses or misses keeps its
// key, the statuses agree, and undo puts the whole game folder back byte
// for byte, the index included.
class GameCacheRun : public ::testing::TestWithParam<bool> {};

TEST_P(GameCacheRun, DryRunForetellsTheRunAndUndoGivesEverythingBack) {
    TempFolder folder;
    const test::GameCache cache = test::AddGameCache(folder);
    const auto before = test::TreeState(folder / "Game/");
    std::vector<std::string> command = {"cache"};
    if (GetParam()) command.push_back("--game-folders");
    const auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> arguments = command;
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    };
    const std::string journal = folder / "run.journal";

    const auto dryRun = RunCli(with({"-n", cache.index}));
    const auto run = RunCli(with({"--journal", journal, cache.index}));

    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(dryRun.status, run.status) << dryRun.err;
    std::size_t renamed = 0;
    for (const std::string& line : test::LinesOf(dryRun.out)) {
        std::vector<std::string> fields;
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            fields.push_back(test::PathFromShown(line.substr(start, tab - start)).value_or("?"));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        SCOPED_TRACE(line);
        ASSERT_GE(fields.size(), 3u);
        if (fields[0] != "umbenennen") {
            EXPECT_EQ(std::filesystem::exists(fields[1]), fields[0] != "fehlt");
            continue;
        }
        ++renamed;
        const bool whole = fields[2].find(os::FolderSeparator()) != std::string::npos;
        std::string content;
        EXPECT_TRUE(
            test::ReadWholeFile(whole ? fields[2] : folder / "Game/Cache/" + fields[2], content));
        EXPECT_FALSE(std::filesystem::exists(fields[1]));
    }
    EXPECT_EQ(renamed, GetParam() ? 7u : 8u);
    if (GetParam()) {
        EXPECT_NE(run.err.find(folder / "Game/Cache/" + test::GuidOf("Taken") + ".uxx" +
                               ": der Name ist belegt."),
                  std::string::npos)
            << run.err;
    }

    const auto undo = RunCli({"undo", journal});

    EXPECT_EQ(undo.status, 0) << undo.err;
    EXPECT_EQ(test::TreeState(folder / "Game/"), before);
}

INSTANTIATE_TEST_SUITE_P(InPlaceAndIntoTheGamesFolders, GameCacheRun, ::testing::Bool());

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
                                                ".uxx\r\n" + Key("SWAPB") + "=" + Key("SWAPA") +
                                                ".uxx\r\n" + Key("PLAIN") + "=Textures.utx");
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
