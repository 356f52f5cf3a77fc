#include "core/os/file_system.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/os/folders.h"
#include "core/os/system_errors.h"
#include "core/os/user_settings.h"
#include "core/run/no_replace_rename.h"
#include "support/mode_runs.h"
#include "support/temp_folder.h"
#include "support/test_platform.h"
#include "support/vector_log.h"

namespace velloran {
namespace {

using os::DecimalSeparator;
using os::ThousandsSeparator;
using test::OnLinux;
using test::TempFolder;
using Names = std::set<std::string>;

std::unique_ptr<FolderHandle> Open(const std::string& folder) {
    return SystemFileSystem().OpenFolder(folder);
}

// One file given by its full path gets the bare new name in its own folder.
bool RenameOnDisk(const std::string& oldPath, const std::string& newName) {
    const PathParts parts = StripFolder(oldPath);
    const std::unique_ptr<FolderHandle> folder = SystemFileSystem().OpenFolder(parts.folder);
    return folder && RenameWithoutReplacing(*folder, parts.name, newName) == kNoError;
}

TEST(OpenFolder, OpensFoldersOnly) {
    TempFolder folder;
    folder.AddFile("a.txt");
    EXPECT_NE(Open(folder.Path()), nullptr);
    EXPECT_NE(Open(""), nullptr);  // the current folder
    EXPECT_EQ(Open(folder / "missing/"), nullptr);
    EXPECT_EQ(Open(folder / "a.txt"), nullptr);
}

TEST(HoldsFile, IsTrueForFilesOnly) {
    TempFolder folder;
    folder.AddFile("a.txt");
    folder.AddFolder("sub");
    const auto handle = Open(folder.Path());
    EXPECT_TRUE(handle->HoldsFile("a.txt"));
    EXPECT_FALSE(handle->HoldsFile("sub"));
    EXPECT_FALSE(handle->HoldsFile("missing"));
    EXPECT_FALSE(handle->HoldsFile("a.*"));  // no wildcards
    EXPECT_FALSE(handle->HoldsFile(std::string("a.txt\0x", 7)));
    EXPECT_FALSE(handle->HoldsFile("sub/../a.txt"));  // a bare name only
}

TEST(HoldsFile, FollowsLinks) {
    VELLORAN_LINUX_ONLY("symbolic links");
    TempFolder folder;
    folder.AddFile("a.txt");
    folder.AddLink("to-a", "a.txt");
    folder.AddLink("dangling", "nowhere");
    const auto handle = Open(folder.Path());
    EXPECT_TRUE(handle->HoldsFile("to-a"));
    EXPECT_FALSE(handle->HoldsFile("dangling"));
}

TEST(HoldsFile, IgnoresLetterCaseWhereTheFileSystemDoes) {
    VELLORAN_WINDOWS_ONLY("a file system that ignores letter case");
    TempFolder folder;
    folder.AddFile("Bild1.JPG");
    EXPECT_TRUE(Open(folder.Path())->HoldsFile("bild1.jpg"));
    EXPECT_TRUE(Open(folder.Path())->HoldsFile("BILD1.JPG"));
}

// A folder is known by what it is, not by how its path is spelt.
TEST(FolderHandle, TellsWhatTheFolderIsWhateverItsSpelling) {
    TempFolder folder;
    folder.AddFolder("sub");
    folder.AddFolder("other");
    const auto identity = Open(folder.Path())->Identity();
    ASSERT_TRUE(identity.has_value());
    EXPECT_EQ(Open(folder / "sub/../")->Identity(), identity);
    EXPECT_NE(Open(folder / "other/")->Identity(), identity);
    if (OnLinux()) {
        folder.AddLink("link", "sub");
        EXPECT_EQ(Open(folder / "link/")->Identity(), Open(folder / "sub/")->Identity());
        test::CurrentFolder inside(folder.Path());
        EXPECT_EQ(Open("")->Identity(), identity);
        EXPECT_EQ(Open("./")->Identity(), identity);
    }
}

TEST(FolderHandle, ListsEveryEntryWithItsKind) {
    TempFolder folder;
    folder.AddFile("a.txt");
    folder.AddFolder("sub");
    std::map<std::string, EntryKind> expected = {{"a.txt", EntryKind::File},
                                                 {"sub", EntryKind::Folder}};
    if (OnLinux()) {
        folder.AddLink("to-a", "a.txt");
        folder.AddLink("dangling", "nowhere");
        ASSERT_TRUE(test::MakeFifo(folder / "fifo"));
        expected.insert(
            {{"to-a", EntryKind::Link}, {"dangling", EntryKind::Link}, {"fifo", EntryKind::Other}});
    }
    const auto handle = Open(folder.Path());
    std::map<std::string, EntryKind> listed;
    EXPECT_TRUE(handle->ListEntries(
        [&](std::string_view name, EntryKind kind) { listed.emplace(name, kind); }));
    EXPECT_EQ(listed, expected);
    for (const auto& [name, kind] : expected) EXPECT_EQ(handle->KindOf(name), kind) << name;
    EXPECT_EQ(handle->KindOf("missing"), std::nullopt);
    EXPECT_EQ(handle->KindOf("sub/../a.txt"), std::nullopt);  // a bare name only

    std::set<std::string> files;
    EXPECT_TRUE(handle->ListFiles([&](std::string_view name) { files.emplace(name); }));
    EXPECT_EQ(files, OnLinux() ? (Names{"a.txt", "to-a"}) : Names{"a.txt"});
}

// Linux's own file systems here tell letter case apart; Windows never does.
// (A FAT card or a case-folded folder is found out by looking a name up in
// other letters: not available on the test machines.)
TEST(FolderHandle, SaysWhetherItsFileSystemIgnoresLetterCase) {
    TempFolder folder;
    folder.AddFile("Bild1.jpg");
    EXPECT_EQ(Open(folder.Path())->IgnoresCase(), !OnLinux());
    if (OnLinux()) {
        // Two names that differ in case only are two files here, even as two
        // links of one file.
        folder.AddFile("bild1.JPG");
        EXPECT_FALSE(Open(folder.Path())->IgnoresCase());
        TempFolder linked;
        linked.AddFile("x.txt");
        std::filesystem::create_hard_link(linked / "x.txt", linked / "X.TXT");
        EXPECT_FALSE(Open(linked.Path())->IgnoresCase());
    }
}

// Names resolve in the folder that was opened, not along its path: a run is
// not misled when a parent folder is renamed while it goes on.
TEST(FolderHandle, RenamesInTheOpenedFolderAfterItsParentMoved) {
    VELLORAN_LINUX_ONLY("a folder renamed while it is open");
    TempFolder folder;
    folder.AddFolder("before");
    folder.AddFolder("before/sub");
    folder.AddFile("before/sub/a1.txt");
    const auto handle = Open(folder / "before/sub/");
    ASSERT_TRUE(RenameOnDisk(folder / "before", "after"));

    EXPECT_EQ(handle->Rename("a1.txt", *handle, "a0001.txt").status, RenameStatus::Done);
    EXPECT_EQ(test::NamesIn(folder / "after/sub/"), Names{"a0001.txt"});
}

TEST(RenameOnDisk, RenamesWithinTheFilesOwnFolder) {
    TempFolder folder;
    folder.AddFolder("sub");
    folder.AddFile("sub/a1.txt", "content");
    EXPECT_TRUE(RenameOnDisk(folder / "sub/a1.txt", "a0001.txt"));
    EXPECT_EQ(folder.Content("sub/a0001.txt"), "content");
    EXPECT_EQ(folder.Names(), Names{"sub"});
}

TEST(RenameOnDisk, ABareOldPathStaysInTheCurrentFolder) {
    TempFolder folder;
    folder.AddFile("a1.txt", "content");
    test::CurrentFolder inside(folder.Path());
    EXPECT_TRUE(RenameOnDisk("a1.txt", "a0001.txt"));
    EXPECT_EQ(folder.Names(), Names{"a0001.txt"});
}

TEST(RenameOnDisk, NeverReplacesAFileOrAFolder) {
    TempFolder folder;
    folder.AddFile("old", "old content");
    folder.AddFile("file", "file content");
    folder.AddFolder("folder");
    for (const char* taken : {"file", "folder"}) {
        EXPECT_FALSE(RenameOnDisk(folder / "old", taken)) << taken;
    }
    EXPECT_EQ(folder.Content("old"), "old content");
    EXPECT_EQ(folder.Content("file"), "file content");
    EXPECT_EQ(folder.Names(), (Names{"old", "file", "folder"}));
}

TEST(RenameOnDisk, NeverReplacesALink) {
    VELLORAN_LINUX_ONLY("symbolic links");
    TempFolder folder;
    folder.AddFile("old", "old content");
    folder.AddFile("file", "file content");
    folder.AddLink("link", "file");
    folder.AddLink("dangling", "nowhere");
    for (const char* taken : {"link", "dangling"}) {
        EXPECT_FALSE(RenameOnDisk(folder / "old", taken)) << taken;
    }
    EXPECT_EQ(folder.Content("old"), "old content");
    EXPECT_EQ(folder.Names(), (Names{"old", "file", "link", "dangling"}));
}

TEST(RenameOnDisk, RefusesNamesThatAreNotBare) {
    TempFolder folder;
    folder.AddFolder("sub");
    folder.AddFile("a1.txt");
    std::vector<std::string> refused = {"",
                                        ".",
                                        "..",
                                        "sub/x.txt",
                                        "../x.txt",
                                        "/tmp/x",
                                        std::string("x\0.txt", 6),
                                        std::string(300, 'n')};
    if (!OnLinux()) {
        // Further separators, a drive and a stream.
        refused.insert(refused.end(), {"sub\\x.txt", "..\\x.txt", "C:x.txt", "a0001.txt:zweit"});
    }
    for (const std::string& name : refused) {
        EXPECT_FALSE(RenameOnDisk(folder / "a1.txt", name)) << name;
    }
    EXPECT_FALSE(RenameOnDisk(folder / "missing.txt", "b.txt"));
    // An old path whose own name is no file name: the folder, or its parent.
    EXPECT_FALSE(RenameOnDisk(folder / "sub/", "b.txt"));
    EXPECT_FALSE(RenameOnDisk(folder / "sub/..", "b.txt"));
    EXPECT_EQ(folder.Names(), (Names{"a1.txt", "sub"}));
    EXPECT_EQ(test::NamesIn(folder / "sub/"), Names{});
}

// "/" is no folder separator for the program on Windows, but the system
// reads it as one: such a path would take the new name into another folder.
TEST(RenameOnDisk, RefusesAPathWhoseNameTheSystemReadsAsAFolder) {
    VELLORAN_WINDOWS_ONLY("\"/\" and \":\" in a path");
    TempFolder folder;
    folder.AddFolder("sub");
    folder.AddFile("sub/a1.txt");
    EXPECT_FALSE(RenameOnDisk(folder.Path() + "sub/a1.txt", "a0001.txt"));
    EXPECT_EQ(folder.Names(), Names{"sub"});
    EXPECT_EQ(test::NamesIn(folder / "sub/"), Names{"a1.txt"});
}

TEST(RenameOnDisk, KeepsTheBytesOfAName) {
    TempFolder folder;
    // Linux: any bytes but "/"; Windows: any name, in WTF-8.
    const std::string odd =
        OnLinux() ? "bad\xFF\xFE utf8 \\ name 1" : "\xC3\x84rger \xC3\xBC\xC3\x9F 1";
    const std::string renamed = OnLinux() ? "\xC3\x28 0001" : "\xC3\x96l \xD0\x96 0001";
    folder.AddFile(odd);
    EXPECT_TRUE(RenameOnDisk(folder / odd, renamed));
    EXPECT_EQ(folder.Names(), Names{renamed});
    EXPECT_EQ(folder.Content(renamed), odd);
}

// A Windows name may hold a surrogate that pairs with no other; WTF-8 keeps
// it, so such a file is renamed like any other.
TEST(RenameOnDisk, KeepsASurrogateThatPairsWithNoOther) {
    VELLORAN_WINDOWS_ONLY("UTF-16 names");
    if (test::UnderWine()) {
        GTEST_SKIP() << "Wine cannot store such a name on a Linux disk (ERROR_FILE_NOT_FOUND)";
    }
    TempFolder folder;
    const std::string lone = "a\xED\xA0\x80 1";  // U+D800
    folder.AddFile(lone);
    EXPECT_TRUE(RenameOnDisk(folder / lone, "a\xED\xB0\x80 0001"));
    EXPECT_EQ(folder.Names(), Names{"a\xED\xB0\x80 0001"});
}

TEST(RenameOnDisk, ANameThatDiffersOnlyInCaseFromAnotherFilesIsTaken) {
    VELLORAN_WINDOWS_ONLY("a file system that ignores letter case");
    TempFolder folder;
    folder.AddFile("a1.txt");
    folder.AddFile("b0001.txt");
    EXPECT_FALSE(RenameOnDisk(folder / "a1.txt", "B0001.TXT"));
    EXPECT_EQ(folder.Names(), (Names{"a1.txt", "b0001.txt"}));
}

// A change of letter case alone: on Windows (and under Wine) the system's
// move reports success and may keep the old letters, so the run takes the
// file through a temporary name; elsewhere it is a plain rename.
TEST(RenameByNumber, ChangesTheLetterCaseOfTheFilesOwnName) {
    TempFolder folder;
    folder.AddFile("IMG1.jpg");
    test::VectorLog log;
    test::RenameByNumber({folder / "IMG1.jpg"}, "img", 1, false, log);
    EXPECT_EQ(log.lines, (std::vector<std::string>{folder / "IMG1.jpg", "===> img1.jpg"}));
    EXPECT_EQ(folder.Names(), Names{"img1.jpg"});
    EXPECT_EQ(folder.Content("img1.jpg"), "IMG1.jpg");
}

// FAT, exFAT and NTFS allow 255 characters, which UTF-8 may write in more
// than 255 bytes: how long a name may be is the file system's to say. Linux
// disks allow 255 bytes.
TEST(RenameOnDisk, ANameLongerThan255BytesIsTheFileSystemsToRefuse) {
    VELLORAN_LINUX_ONLY("a file system that counts bytes");
    TempFolder folder;
    folder.AddFile("a1");
    std::string longName;
    for (int i = 0; i < 128; ++i) longName += "\xC3\xA4";  // "ä"
    longName += "0001";
    ASSERT_EQ(longName.size(), 260u);
    const auto handle = Open(folder.Path());
    EXPECT_EQ(os::ReasonText(RenameWithoutReplacing(*handle, "a1", longName)),
              "der Name ist zu lang");
    EXPECT_EQ(folder.Names(), Names{"a1"});
}

// Both separators follow the numeric locale. The C locale groups no digits;
// the window's German texts then group with ".".
TEST(RegionalSettings, SeparatorsFollowTheNumericLocale) {
    VELLORAN_LINUX_ONLY("the C library's numeric locale");
    const struct {
        const char* locale;
        const char* decimal;
        const char* thousands;
    } locales[] = {{"C", ".", "."}, {"de_DE.UTF-8", ",", "."}, {"en_US.UTF-8", ".", ","}};
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    std::string missing;
    for (const auto& l : locales) {
        if (std::setlocale(LC_NUMERIC, l.locale) == nullptr) {
            missing += std::string(" ") + l.locale;
            continue;
        }
        EXPECT_EQ(DecimalSeparator(), l.decimal) << l.locale;
        EXPECT_EQ(ThousandsSeparator(), l.thousands) << l.locale;
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!missing.empty()) GTEST_SKIP() << "not installed:" << missing;
}

}  // namespace
}  // namespace velloran
