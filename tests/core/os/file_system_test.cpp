#include "core/os/file_system.h"

#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/os/regional_settings.h"
#include "core/run/no_replace_rename.h"
#include "core/text/path.h"
#include "support/temp_folder.h"
#include "support/test_platform.h"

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

    EXPECT_EQ(handle->Rename("a1.txt", "a0001.txt").status, RenameStatus::Done);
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
    // Linux: any bytes but "/"; Windows: the letters of the 8-bit code page.
    const std::string odd = OnLinux() ? "bad\xFF\xFE utf8 \\ name 1" : "\xC4rger \xFC\xDF 1";
    const std::string renamed = OnLinux() ? "\xC3\x28 0001" : "\xD6l \xE9t\xE9 0001";
    folder.AddFile(odd);
    EXPECT_TRUE(RenameOnDisk(folder / odd, renamed));
    EXPECT_EQ(folder.Names(), Names{renamed});
    EXPECT_EQ(folder.Content(renamed), odd);
}

TEST(RenameOnDisk, ANameThatDiffersOnlyInCaseFromAnotherFilesIsTaken) {
    VELLORAN_WINDOWS_ONLY("a file system that ignores letter case");
    TempFolder folder;
    folder.AddFile("a1.txt");
    folder.AddFile("b0001.txt");
    EXPECT_FALSE(RenameOnDisk(folder / "a1.txt", "B0001.TXT"));
    EXPECT_EQ(folder.Names(), (Names{"a1.txt", "b0001.txt"}));
}

TEST(RenameOnDisk, ChangesTheLetterCaseOfTheFilesOwnName) {
    VELLORAN_WINDOWS_ONLY("a file system that ignores letter case");
    if (test::UnderWine()) {
        GTEST_SKIP() << "not meaningful under Wine: it reports success but keeps the old case";
    }
    TempFolder folder;
    folder.AddFile("img0001.jpg");
    EXPECT_TRUE(RenameOnDisk(folder / "img0001.jpg", "IMG0001.JPG"));
    EXPECT_EQ(folder.Names(), Names{"IMG0001.JPG"});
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
