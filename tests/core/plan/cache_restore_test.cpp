#include "core/plan/cache_restore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/os/folders.h"
#include "core/os/process.h"
#include "core/os/stored_files.h"
#include "core/plan/mode_plan.h"
#include "core/plan/refusal_text.h"
#include "core/run/mode_run.h"
#include "core/text/index_lines.h"
#include "support/child_process.h"
#include "support/fake_file_system.h"
#include "support/game_cache.h"
#include "support/mode_runs.h"
#include "support/temp_folder.h"
#include "support/test_platform.h"
#include "support/vector_log.h"

namespace velloran {
namespace {

using namespace std::string_literals;
using test::CurrentFolder;
using test::DropRootPrivileges;
using test::FakeFileSystem;
using test::NamesIn;
using test::RunInChildProcess;
using test::TempFolder;
using test::VectorLog;

const std::string kKeyA = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGH";
const std::string kKeyB = "BCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHI";
const std::string kKeyC = "CDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJ";
const std::string kEmptyIndex = "[Cache]\r\n";

// A 34-character key that starts with stem.
std::string Key(const std::string& stem) {
    return stem + std::string(34 - stem.size(), '0');
}

TEST(RestoreCacheNames, RestoresEveryEntryOfTheWorkedExampleWhateverTheCurrentFolder) {
    TempFolder folder;
    folder.AddFile("cache.ini", kEmptyIndex + kKeyA + "=textures.dat\r\n" + kKeyB +
                                    "=music.dat\r\n" + kKeyC + "=sounds.dat");
    folder.AddFile(kKeyA + ".uxx");
    folder.AddFile(kKeyC + ".uxx");
    TempFolder other;
    CurrentFolder elsewhere(other.Path());
    VectorLog log;

    test::RestoreCacheNames(folder / "cache.ini", log);

    EXPECT_EQ(log.lines, std::vector<std::string>{folder / kKeyB + ".uxx Not found"});
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"cache.ini", "sounds.dat", "textures.dat"}));
    EXPECT_EQ(folder.Content("textures.dat"), kKeyA + ".uxx");
    EXPECT_EQ(folder.Content("sounds.dat"), kKeyC + ".uxx");
    // The missing file's entry stays: the only record of its name.
    EXPECT_EQ(folder.Content("cache.ini"), "[Cache]\r\n" + kKeyB + "=music.dat\r\n");
}

// Entries whose cached file could not be given its name, or was never
// there, are reported and stay in the index, since it is the only record of
// that name. A key listed
// twice names one file, and its lines are read one after another: the first
// whose name can be given gets the file (TAKEN's second line, after its
// first asks for a taken name), and a line after it finds the file gone
// (ONE's second line). Once the file is restored, every line of its key
// leaves the index.
TEST(RestoreCacheNames, KeepsAndReportsTheEntriesItCouldNotRestore) {
    TempFolder folder;
    const std::string taken = Key("TAKEN") + "=taken.dat";
    const std::string shortLine = "SHORT";
    const std::string notBare = Key("NOTBARE") + "=sub/five.dat";
    const std::string second = Key("SECOND") + "=one.dat";
    const std::string takenAgain = Key("TAKEN") + "=two.dat";
    folder.AddFile("cache.ini", "[Cache]\n" + Key("ONE") + "=one.dat\n" + taken + "\r" + shortLine +
                                    "\r\n" + Key("MISSING") + "=four.dat\n" + notBare + "\r\n" +
                                    second + "\n" + takenAgain + "\n" + Key("ONE") +
                                    "=again.dat\n" + Key("FOLDER") + "=eight.dat\n");
    for (const char* stem : {"ONE", "TAKEN", "NOTBARE", "SECOND"})
        folder.AddFile(Key(stem) + ".uxx");
    folder.AddFile("SHORT.uxx");
    folder.AddFile("taken.dat");
    folder.AddFolder("sub");
    folder.AddFolder(Key("FOLDER") + ".uxx");
    VectorLog log;

    test::RestoreCacheNames(folder / "cache.ini", log);

    const auto cached = [&](const std::string& key) { return folder / key + ".uxx"; };
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{
                  cached(Key("TAKEN")), "couldnt be renamed to", "taken.dat", cached("SHORT"),
                  "couldnt be renamed to", "", cached(Key("MISSING")) + " Not found",
                  cached(Key("NOTBARE")), "couldnt be renamed to", "sub/five.dat",
                  cached(Key("SECOND")), "couldnt be renamed to", "one.dat",
                  cached(Key("ONE")) + " Not found", cached(Key("FOLDER")) + " Not found"}));
    EXPECT_EQ(folder.Names(),
              (std::set<std::string>{"cache.ini", "one.dat", "two.dat", "taken.dat", "sub",
                                     "SHORT.uxx", Key("NOTBARE") + ".uxx", Key("SECOND") + ".uxx",
                                     Key("FOLDER") + ".uxx"}));
    EXPECT_EQ(folder.Content("one.dat"), Key("ONE") + ".uxx");
    EXPECT_EQ(folder.Content("two.dat"), Key("TAKEN") + ".uxx");
    EXPECT_EQ(folder.Content("taken.dat"), "taken.dat");
    // The lines of restored files go, each with its own break; every other
    // byte stays.
    EXPECT_EQ(folder.Content("cache.ini"), "[Cache]\n" + shortLine + "\r\n" + Key("MISSING") +
                                               "=four.dat\n" + notBare + "\r\n" + second + "\n" +
                                               Key("FOLDER") + "=eight.dat\n");
}

// The lines of an index are read one after another: while the plan refuses
// the name of a key's earlier line, a later line of the key gets the file.
TEST(RestoreCacheNames, AKeyListedAgainGetsItsTurnWhileTheEarlierNamesAreRefused) {
    struct Case {
        const char* what;
        std::string before;  // lines before the key's two lines
        std::string first;   // the name of the key's first line
        std::string second;  // ... and of its second
        bool restored;       // the file takes the second name
    };
    const Case cases[] = {
        {"a name that is not bare", "", "sub/x.dat", "b.dat", true},
        {"a name taken outside the cache", "", "taken.dat", "b.dat", true},
        {"a name an earlier line has", Key("OTHER") + "=a.dat\r\n", "a.dat", "b.dat", true},
        {"both names refused", "", "taken.dat", "sub/y.dat", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string first = Key("KEY") + "=" + c.first;
        const std::string second = Key("KEY") + "=" + c.second;
        folder.AddFile("cache.ini", kEmptyIndex + c.before + first + "\r\n" + second + "\r\n");
        folder.AddFile(Key("KEY") + ".uxx");
        folder.AddFile(Key("OTHER") + ".uxx");
        folder.AddFile("taken.dat");
        VectorLog log;

        test::RestoreCacheNames(folder / "cache.ini", log);

        const std::string cached = folder / Key("KEY") + ".uxx";
        std::vector<std::string> lines = {cached, "couldnt be renamed to", c.first};
        if (!c.restored) lines.insert(lines.end(), {cached, "couldnt be renamed to", c.second});
        EXPECT_EQ(log.lines, lines);
        EXPECT_EQ(folder.Names().count(c.second), c.restored ? 1u : 0u);
        // Once the file is restored, both lines of its key go.
        EXPECT_EQ(folder.Content("cache.ini"),
                  kEmptyIndex + (c.restored ? "" : first + "\r\n" + second + "\r\n"));
    }
}

// An entry that names its own cached file (K=K.uxx) finds it bearing its
// name already: nothing moves for it, and a later line of the key gets its
// turn, as after a refusal. The index loses the key's lines only where a
// later line restored the file.
TEST(RestoreCacheNames, AnEntryThatNamesItsOwnCachedFileLeavesTheKeyToALaterLine) {
    struct Case {
        const char* what;
        std::string laterLine;  // empty: none
        std::set<std::string> names;
        std::vector<PlanVerdict> verdicts;
        bool linesStay;
    };
    const std::string self = kKeyA + "=" + kKeyA + ".uxx";
    const Case cases[] = {
        {"alone", "", {"cache.ini", kKeyA + ".uxx"}, {PlanVerdict::AlreadyNamed}, true},
        {"with a later line",
         kKeyA + "=Botpack.u",
         {"cache.ini", "Botpack.u"},
         {PlanVerdict::AlreadyNamed, PlanVerdict::Rename},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string index =
            kEmptyIndex + self + "\r\n" + (c.laterLine.empty() ? "" : c.laterLine + "\r\n");
        folder.AddFile("cache.ini", index);
        folder.AddFile(kKeyA + ".uxx");
        const ModePlan plan =
            PlanMode({PlanKind::CacheRestore, {folder / "cache.ini"}, {}}, SystemFileSystem(), ",");
        std::vector<PlanVerdict> verdicts;
        for (const PlannedRename& entry : plan.plan.Entries()) verdicts.push_back(entry.verdict);
        EXPECT_EQ(verdicts, c.verdicts);
        VectorLog log;

        test::RestoreCacheNames(folder / "cache.ini", log);

        EXPECT_THAT(log.lines, ::testing::IsEmpty());
        EXPECT_EQ(folder.Names(), c.names);
        EXPECT_EQ(folder.Content("cache.ini"), c.linesStay ? index : kEmptyIndex);
    }
}

// A cache as the game writes it: GUID keys cut at their "=", names in the
// index's code page, a package never downloaded, the last line an entry.
// In place, every cached file takes its name in the cache; into the game's
// folders, each kind goes where the game keeps it, where the game has that
// folder, and a name the game's folder holds already is refused there.
// Either way the index keeps the lines of the files it still lists.
TEST(RestoreCacheNames, RestoresTheGamesOwnCacheInPlaceOrIntoItsFolders) {
    const auto line = [](const std::string& stem, const std::string& name) {
        return test::GuidOf(stem) + "=" + name + "\r\n";
    };
    const std::string umlaut = os::NameFromIndex("\xDC" "bung.utx");
    struct Case {
        const char* what;
        bool intoGameFolders;
        std::map<std::string, std::string> moved;  // by where it ends: the GUID it came from
        std::string index;                         // after the run
        std::vector<std::string> refused;          // of the log's lines, after "Not found"
    };
    const std::string separator(1, os::FolderSeparator());
    const auto in = [&](const std::string& folder, const std::string& name) {
        return folder + separator + name;
    };
    const Case cases[] = {
        {"in place",
         false,
         {{in("Cache", "DM-Deck16][.unr"), "DM-Deck16]["},
          {in("Cache", "CTF-Face][.unr"), "CTF-Face]["},
          {in("Cache", "Botpack2.u"), "Botpack2"},
          {in("Cache", "Botpack2.int"), "Botpack2int"},
          {in("Cache", umlaut), "Uebung"},
          {in("Cache", "Song.umx"), "Song"},
          {in("Cache", "Taken.utx"), "Taken"},
          {in("Cache", "Hall.uax"), "Hall"}},
         "[Cache]\r\n" + line("Missing", "Missing.uax"),
         {}},
        {"into the game's folders",
         true,
         {{in("Maps", "DM-Deck16][.unr"), "DM-Deck16]["},
          {in("Maps", "CTF-Face][.unr"), "CTF-Face]["},
          {in("System", "Botpack2.u"), "Botpack2"},
          {in("System", "Botpack2.int"), "Botpack2int"},
          {in("Textures", umlaut), "Uebung"},
          {in("Cache", "Song.umx"), "Song"},
          {in("Sounds", "Hall.uax"), "Hall"}},
         "[Cache]\r\n" + line("Missing", "Missing.uax") + line("Taken", "Taken.utx"),
         {"couldnt be renamed to", "Taken.utx"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const test::GameCache cache = test::AddGameCache(folder);
        const ModePlan plan = PlanMode(
            {PlanKind::CacheRestore, {cache.index}, {}, c.intoGameFolders}, SystemFileSystem(), ",");
        VectorLog log;

        CarryOutMode(plan, SystemFileSystem(), log);

        const std::map<std::string, std::string> tree = test::TreeState(folder / "Game/");
        for (const auto& [path, stem] : c.moved) {
            EXPECT_EQ(tree.count(path), 1u) << path;
            if (tree.count(path) == 1) {
                EXPECT_EQ(tree.at(path), "Game/Cache/" + test::GuidOf(stem) + ".uxx");
            }
        }
        EXPECT_EQ(tree.at(in("Textures", "Taken.utx")), "the game's own Taken.utx");
        EXPECT_EQ(folder.Content("Game/Cache/cache.ini"), c.index);
        std::vector<std::string> expected = {folder / "Game/Cache/" + test::GuidOf("Missing") +
                                             ".uxx Not found"};
        if (!c.refused.empty()) {
            expected.push_back(folder / "Game/Cache/" + test::GuidOf("Taken") + ".uxx");
            expected.insert(expected.end(), c.refused.begin(), c.refused.end());
        }
        EXPECT_EQ(log.lines, expected);
    }
}

// A game's folder on another volume than the cache (a card mounted there):
// no rename gets a file there, so the plan refuses it and says why.
TEST(RestoreCacheNamesOnAFakeDisk, RefusesAGameFolderOnAnotherVolume) {
    FakeFileSystem disk;
    disk.AddFolder("Game");
    disk.AddFolder("Game/Cache");
    disk.AddFolder("Game/Maps");
    disk.MountOtherVolume("Game/Maps");
    const std::string index = kEmptyIndex + kKeyA + "=DM-Deck16][.unr\r\n";
    disk.AddFile("Game/Cache/cache.ini", index);
    disk.AddFile("Game/Cache/" + kKeyA + ".uxx");

    const ModePlan plan =
        PlanMode({PlanKind::CacheRestore, {disk / "Game/Cache/cache.ini"}, {}, true}, disk, ",");

    ASSERT_EQ(plan.plan.Size(), 1u);
    EXPECT_EQ(plan.plan[0].verdict, PlanVerdict::Refused);
    EXPECT_EQ(RefusalText(plan.plan[0].refusal),
              "der Zielordner liegt auf einem anderen Datenträger");
    VectorLog log;
    CarryOutMode(plan, disk, log);
    EXPECT_EQ(disk.Names("Game/Maps"), std::set<std::string>{});
    EXPECT_EQ(disk.Content("Game/Cache/cache.ini"), index);
}

// A rename that fails only when it is tried (another program took the name
// meanwhile) gives the key's later line no second turn: the file keeps its
// key, and both lines stay.
TEST(RestoreCacheNamesOnAFakeDisk, ARenameThatFailsAtItsTurnGivesNoSecondTurn) {
    FakeFileSystem disk;
    const std::string first = kKeyA + "=a.dat";
    const std::string second = kKeyA + "=b.dat";
    disk.AddFile("cache.ini", kEmptyIndex + first + "\r\n" + second + "\r\n");
    disk.AddFile(kKeyA + ".uxx");
    disk.FailRename(1);
    VectorLog log;

    test::RestoreCacheNames(disk / "cache.ini", log, disk);

    EXPECT_EQ(log.lines,
              (std::vector<std::string>{disk / kKeyA + ".uxx", "couldnt be renamed to", "a.dat",
                                        disk / kKeyA + ".uxx", "couldnt be renamed to", "b.dat"}));
    EXPECT_EQ(disk.Names(), (std::set<std::string>{"cache.ini", kKeyA + ".uxx"}));
    EXPECT_EQ(disk.Content("cache.ini"), kEmptyIndex + first + "\r\n" + second + "\r\n");
}

// Line 0 is skipped whatever it holds, a zero byte ends the text, and an
// empty line is no entry. The rewritten index loses the restored entry's
// line and nothing else: an unusual index keeps every entry it was not done
// with, and one with nothing done is written back unchanged.
TEST(RestoreCacheNames, ProcessesEveryLineFromTheSecondAndKeepsEveryOtherByte) {
    struct Case {
        const char* what;
        std::string index;
        bool restored;
        std::string rewritten;
    };
    const std::string entry = Key("ONE") + "=one.dat";
    const std::string wide = "\xFF\xFE[\0C\0]\0\r\0\n\0"s + Key("ONE") + "\0=\0o\0"s;
    const Case cases[] = {
        {"empty file", "", false, ""},
        {"header only", "[Cache]", false, "[Cache]"},
        {"header and empty line", "[Cache]\r\n\r\n", false, "[Cache]\r\n\r\n"},
        {"entry on the last line", "[Cache]\r\n" + entry, true, "[Cache]\r\n"},
        {"empty lines around the entry", "[Cache]\n\n" + entry + "\n\n\n", true, "[Cache]\n\n\n\n"},
        {"no header: the entry is line 0", entry + "\r\n", false, entry + "\r\n"},
        {"bytes after a zero byte", "[Cache]\r\n" + entry + "\r\n\0"s + entry + "\r\n", true,
         "[Cache]\r\n\0"s + entry + "\r\n"},
        {"16-bit text", wide, false, wide},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        folder.AddFile("cache.ini", c.index);
        folder.AddFile(Key("ONE") + ".uxx");
        VectorLog log;

        test::RestoreCacheNames(folder / "cache.ini", log);

        EXPECT_THAT(log.lines, ::testing::IsEmpty());
        EXPECT_EQ(folder.Names().count("one.dat"), c.restored ? 1u : 0u);
        EXPECT_EQ(folder.Content("cache.ini"), c.rewritten);
    }
}

// The index is outside input: nothing in it may move a file out of the
// cache folder, replace anything, or touch anything but a cached file.
TEST(RestoreCacheNames, HostileEntriesMoveAndReplaceNothing) {
    TempFolder outer;
    outer.AddFolder("cache");
    outer.AddFile("victim.dat");
    outer.AddFile("victim.uxx");  // what the key "../victim" would reach
    const std::string folder = outer / "cache/";
    const std::vector<std::string> badKeys = {"../victim",  "/etc/passwd",
                                              "..\\victim", "C:victim",
                                              "sub/x",      ".."s + std::string(40, '/')};
    const std::vector<std::string> badNames = {".",
                                               "..",
                                               "../escaped.dat",
                                               "/tmp/escaped.dat",
                                               "..\\escaped.dat",
                                               "C:escaped.dat",
                                               "taken.dat",
                                               "sub",
                                               "link.dat",
                                               std::string(100000, 'x')};
    std::string index = "[Cache]\r\n.\r\n..\r\n";  // keys "." and "..": no name
    for (const std::string& key : badKeys) index += key + "\r\n";
    std::vector<std::string> leftInCache = {".", ".."};
    for (std::size_t i = 0; i < badNames.size(); ++i) {
        const std::string key = Key("BAD" + std::to_string(i));
        leftInCache.push_back(key + "=" + badNames[i]);
        index += leftInCache.back() + "\r\n";
    }
    outer.AddFile("cache/cache.ini", index);
    for (const char* name : {"..uxx", "...uxx", "taken.dat"}) outer.AddFile("cache/"s + name);
    if (test::OnLinux()) {
        // Legal names here, but keys with "\\" or ":" count as missing on
        // every system, as the index was written for a system that reads them
        // as paths.
        for (const char* name : {"..\\victim.uxx", "C:victim.uxx"}) outer.AddFile("cache/"s + name);
    }
    for (std::size_t i = 0; i < badNames.size(); ++i) {
        outer.AddFile("cache/" + Key("BAD" + std::to_string(i)) + ".uxx");
    }
    outer.AddFolder("cache/sub");
    if (test::OnLinux()) {
        outer.AddLink("cache/link.dat", "../victim.dat");
    } else {
        outer.AddFile("cache/link.dat");  // taken all the same
    }
    const std::set<std::string> before = NamesIn(folder);
    VectorLog log;

    test::RestoreCacheNames(folder + "cache.ini", log);

    EXPECT_EQ(outer.Names(), (std::set<std::string>{"cache", "victim.dat", "victim.uxx"}));
    EXPECT_EQ(outer.Content("victim.dat"), "victim.dat");
    EXPECT_EQ(outer.Content("victim.uxx"), "victim.uxx");
    EXPECT_EQ(NamesIn(folder), before);
    EXPECT_THAT(NamesIn(folder + "sub"), ::testing::IsEmpty());
    for (const std::string& name : before) {
        if (name.ends_with(".uxx")) {
            EXPECT_EQ(outer.Content("cache/" + name), "cache/" + name);
        }
    }
    // Nothing restored, nothing lost: every line stays.
    EXPECT_EQ(outer.Content("cache/cache.ini"), index);
    std::vector<std::string> notFound;
    for (const std::string& line : log.lines) {
        if (line.ends_with(" Not found")) notFound.push_back(line);
    }
    EXPECT_EQ(notFound.size(), badKeys.size());
    EXPECT_EQ(log.lines.size(), badKeys.size() + 3 * leftInCache.size());
}

TEST(RestoreCacheNames, HandlesAHundredThousandEntries) {
    TempFolder folder;
    std::string index = kEmptyIndex;
    for (int i = 0; i < 100000; ++i)
        index += Key(std::to_string(i)) + "=f" + std::to_string(i) + "\r\n";
    folder.AddFile("cache.ini", index);
    folder.AddFile(Key("99999") + ".uxx");
    VectorLog log;

    test::RestoreCacheNames(folder / "cache.ini", log);

    EXPECT_EQ(log.lines.size(), 99999u);
    EXPECT_EQ(log.lines.back(), folder / Key("99998") + ".uxx Not found");
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"cache.ini", "f99999"}));
    const std::string lastLine = Key("99999") + "=f99999\r\n";
    EXPECT_EQ(folder.Content("cache.ini"), index.substr(0, index.size() - lastLine.size()));
}

TEST(RestoreCacheNames, AnIndexThatCannotBeOpenedEndsTheRunBeforeAnything) {
    TempFolder folder;
    folder.AddFile(Key("ONE") + ".uxx");
    VectorLog log;
    try {
        test::RestoreCacheNames(folder / "cache.ini", log);
        ADD_FAILURE() << "a missing index was read";
    } catch (const CannotOpenFileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Datei " + folder / "cache.ini" + " kann nicht geöffnet werden");
    }
    EXPECT_THAT(log.lines, ::testing::IsEmpty());
    EXPECT_EQ(folder.Names(), std::set<std::string>{Key("ONE") + ".uxx"});
}

// Runs the restore in a child process prepared by `prepare` and returns its
// log lines, one a line, followed by the message of the error that ended it.
std::string RestoreInChild(const std::string& indexPath, bool (*prepare)()) {
    return RunInChildProcess([&]() -> std::string {
        if (!prepare()) return "cannot prepare the child";
        VectorLog log;
        std::string ending = "no error";
        try {
            test::RestoreCacheNames(indexPath, log);
        } catch (const RunError& error) {
            ending = error.what();
        }
        std::string result;
        for (const std::string& line : log.lines) result += line + "\n";
        return result + ending;
    });
}

// The index may not be written (an unprivileged user facing a read-only
// index in a folder open to all) or the disk takes only a few bytes of it:
// the renames stay done and logged, the index stays as it was, and no
// temporary file remains.
TEST(RestoreCacheNames, AFailedRewriteKeepsTheRenamesAndLeavesTheIndexUntouched) {
    VELLORAN_LINUX_ONLY("permission bits, file size limits and child processes");
    struct Case {
        const char* what;
        bool (*prepare)();
        unsigned indexMode;
        std::string message;
    };
    const Case cases[] = {
        {"read-only index", &DropRootPrivileges, 0444, "Datei %s kann nicht erstellt werden"},
        // The child does not ignore SIGXFSZ itself: the programs' own set-up must.
        {"short write under a file-size limit",
         [] {
             os::PrepareProcess();
             return test::LimitFileSize(4);
         },
         0644, "Stream-Schreibfehler"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string index = kEmptyIndex + kKeyA + "=textures.dat\r\n" + kKeyB + "=music.dat";
        folder.AddFile("cache.ini", index);
        folder.AddFile(kKeyA + ".uxx");
        ASSERT_TRUE(test::SetPermissions(folder / "cache.ini", c.indexMode));
        ASSERT_TRUE(test::SetPermissions(folder.Path(), 0777));

        std::string message = c.message;
        if (const auto at = message.find("%s"); at != std::string::npos) {
            message.replace(at, 2, folder / "cache.ini");
        }
        EXPECT_EQ(RestoreInChild(folder / "cache.ini", c.prepare),
                  folder / kKeyB + ".uxx Not found\n" + message);
        EXPECT_EQ(folder.Names(), (std::set<std::string>{"cache.ini", "textures.dat"}));
        EXPECT_EQ(folder.Content("cache.ini"), index);
    }
}

// The read-only attribute holds even for an administrator: every rename and
// log line of the run happens, then the create error ends it and the index
// stays as it was.
TEST(RestoreCacheNames, AReadOnlyIndexKeepsTheRenamesAndStaysAsItWas) {
    VELLORAN_WINDOWS_ONLY("the read-only attribute");
    TempFolder folder;
    const std::string index = kEmptyIndex + kKeyA + "=textures.dat\r\n" + kKeyB + "=music.dat";
    folder.AddFile("cache.ini", index);
    folder.AddFile(kKeyA + ".uxx");
    ASSERT_TRUE(test::SetReadOnlyAttribute(folder / "cache.ini", true));
    VectorLog log;

    try {
        test::RestoreCacheNames(folder / "cache.ini", log);
        ADD_FAILURE() << "a read-only index was rewritten";
    } catch (const CannotCreateFileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Datei " + folder / "cache.ini" + " kann nicht erstellt werden");
    }
    EXPECT_EQ(log.lines, std::vector<std::string>{folder / kKeyB + ".uxx Not found"});
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"cache.ini", "textures.dat"}));
    EXPECT_EQ(folder.Content("cache.ini"), index);
}

// Two entries that swap the names of their cached files form a cycle. When
// its second rename fails, the first is undone: both files keep their keys,
// both are reported, and both entries stay in the index.
TEST(RestoreCacheNamesOnAFakeDisk, AnInterruptedCycleLeavesEveryFileUnderItsKey) {
    FakeFileSystem disk;
    const std::string index =
        kEmptyIndex + kKeyA + "=" + kKeyB + ".uxx\r\n" + kKeyB + "=" + kKeyA + ".uxx\r\n";
    disk.AddFile("cache.ini", index);
    disk.AddFile(kKeyA + ".uxx");
    disk.AddFile(kKeyB + ".uxx");
    disk.FailRename(2);
    VectorLog log;

    test::RestoreCacheNames(disk / "cache.ini", log, disk);

    EXPECT_EQ(log.lines, (std::vector<std::string>{disk / kKeyA + ".uxx", "couldnt be renamed to",
                                                   kKeyB + ".uxx", disk / kKeyB + ".uxx",
                                                   "couldnt be renamed to", kKeyA + ".uxx"}));
    EXPECT_EQ(disk.Content(kKeyA + ".uxx"), kKeyA + ".uxx");
    EXPECT_EQ(disk.Content(kKeyB + ".uxx"), kKeyB + ".uxx");
    EXPECT_EQ(disk.Names(), (std::set<std::string>{"cache.ini", kKeyA + ".uxx", kKeyB + ".uxx"}));
    EXPECT_EQ(disk.Content("cache.ini"), index);
}

// The disk fills up while the index is rewritten: the renames and log lines
// stay, the error ends the run, and the index is as it was.
TEST(RestoreCacheNamesOnAFakeDisk, AShortWriteKeepsTheRenamesAndTheIndex) {
    FakeFileSystem disk;
    const std::string index = kEmptyIndex + kKeyA + "=textures.dat\r\n" + kKeyB + "=music.dat";
    disk.AddFile("cache.ini", index);
    disk.AddFile(kKeyA + ".uxx");
    disk.FailWriteAfter(4);
    VectorLog log;

    EXPECT_THROW(test::RestoreCacheNames(disk / "cache.ini", log, disk), ShortWriteError);

    EXPECT_EQ(log.lines, std::vector<std::string>{disk / kKeyB + ".uxx Not found"});
    EXPECT_EQ(disk.Names(), (std::set<std::string>{"cache.ini", "textures.dat"}));
    EXPECT_EQ(disk.Content("cache.ini"), index);
}

// Cancels once `after` renames were done.
class CancelAfter : public RunObserver {
public:
    explicit CancelAfter(int after) : after_(after) {}
    bool CancelRequested() override { return moved_ >= after_; }
    void Moved(std::string_view, std::string_view, std::string_view) override { ++moved_; }

private:
    int after_;
    int moved_ = 0;
};

// A cancelled run keeps every entry it did not restore in the index, and
// logs nothing for the entries it did not reach.
TEST(RestoreCacheNames, ACancelledRunKeepsTheEntriesItDidNotRestore) {
    TempFolder folder;
    const std::string second = kKeyB + "=music.dat";
    const std::string third = kKeyC + "=sounds.dat";
    folder.AddFile("cache.ini",
                   kEmptyIndex + kKeyA + "=textures.dat\r\n" + second + "\r\n" + third + "\r\n");
    for (const std::string& key : {kKeyA, kKeyB, kKeyC}) folder.AddFile(key + ".uxx");
    VectorLog log;
    CancelAfter cancel(1);

    const RunResult result =
        test::RestoreCacheNames(folder / "cache.ini", log, SystemFileSystem(), cancel);

    EXPECT_TRUE(result.cancelled);
    EXPECT_THAT(log.lines, ::testing::IsEmpty());
    EXPECT_EQ(folder.Names(),
              (std::set<std::string>{"cache.ini", "textures.dat", kKeyB + ".uxx", kKeyC + ".uxx"}));
    EXPECT_EQ(folder.Content("cache.ini"), kEmptyIndex + second + "\r\n" + third + "\r\n");
}

// Another program appends an entry while the run goes on: the index is not
// replaced, so its line is not lost; the renames of the run stay done.
TEST(RestoreCacheNames, AnIndexChangedDuringTheRunIsNotReplaced) {
    TempFolder folder;
    const std::string index = kEmptyIndex + kKeyA + "=textures.dat\r\n";
    const std::string appended = kKeyB + "=music.dat\r\n";
    folder.AddFile("cache.ini", index);
    folder.AddFile(kKeyA + ".uxx");
    class AppendOnFirstRename : public RunObserver {
    public:
        explicit AppendOnFirstRename(std::function<void()> append) : append_(std::move(append)) {}
        void Moved(std::string_view, std::string_view, std::string_view) override { append_(); }

    private:
        std::function<void()> append_;
    } observer([&] { folder.AddFile("cache.ini", index + appended); });
    VectorLog log;

    EXPECT_THROW(test::RestoreCacheNames(folder / "cache.ini", log, SystemFileSystem(), observer),
                 CannotCreateFileError);

    EXPECT_EQ(folder.Content("cache.ini"), index + appended);
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"cache.ini", "textures.dat"}));
}

}  // namespace
}  // namespace velloran
