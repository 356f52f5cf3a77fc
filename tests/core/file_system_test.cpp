/*
 * Checks the file primitives on real files: whether a path leads to a regular file, and renaming
 * that stays in the file's folder and refuses to overwrite. Each of these tests builds its own
 * temporary folder, makes the calls, then compares the names and contents left behind, so a
 * refusal must also leave the disk unchanged. The last test needs no folder, but switches the
 * process-wide numeric locale and has to put it back.
 */
#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <clocale>
#include <set>
#include <string>

#include "temp_folder.h"

namespace velloran::platform {
namespace {

using velloran::testing::TempFolder;

TEST(FilePresent, IsTrueForRegularFilesOnly) {
    TempFolder folder;
    folder.addFile("a.txt");
    folder.addFolder("sub");
    folder.addLink("to-a", "a.txt");
    folder.addLink("dangling", "nowhere");
    EXPECT_TRUE(FilePresent(folder / "a.txt"));
    EXPECT_TRUE(FilePresent(folder / "to-a"));  // links are followed
    EXPECT_FALSE(FilePresent(folder / "sub"));
    EXPECT_FALSE(FilePresent(folder / "dangling"));
    EXPECT_FALSE(FilePresent(folder / "missing"));
    // The explicit length 7 keeps the zero byte and the x after it in the string; without it the
    // path would end at "a.txt".
    EXPECT_FALSE(FilePresent(std::string("a.txt\0x", 7)));
}

TEST(RenameOnDisk, RenamesWithinTheFilesOwnFolder) {
    TempFolder folder;
    folder.addFolder("sub");
    folder.addFile("sub/a1.txt", "content");
    EXPECT_TRUE(RenameOnDisk(folder / "sub/a1.txt", "a0001.txt"));
    EXPECT_EQ(folder.content("sub/a0001.txt"), "content");
    EXPECT_EQ(folder.names(), (std::set<std::string>{"sub"}));
}

TEST(RenameOnDisk, NeverReplacesAFileAFolderOrALink) {
    TempFolder folder;
    folder.addFile("old", "old content");
    folder.addFile("file", "file content");
    folder.addFolder("folder");
    folder.addLink("link", "file");
    folder.addLink("dangling", "nowhere");
    // A plain POSIX rename would silently replace "file" and both links. The dangling link matters
    // most: a check that follows links finds nothing there, although the name is taken.
    for (const char* taken : {"file", "folder", "link", "dangling"}) {
        EXPECT_FALSE(RenameOnDisk(folder / "old", taken)) << taken;
    }
    EXPECT_EQ(folder.content("old"), "old content");
    EXPECT_EQ(folder.content("file"), "file content");
    EXPECT_EQ(folder.names(), (std::set<std::string>{"old", "file", "folder", "link", "dangling"}));
}

TEST(RenameOnDisk, RefusesNamesThatAreNotBare) {
    TempFolder folder;
    folder.addFolder("sub");
    folder.addFile("a1.txt");
    // The folder "sub" exists, so "sub/x.txt" is refused for its slash and not for a missing
    // folder. The 300 bytes exceed the 255 that common file systems allow for a name.
    const std::string refused[] = {"",
                                   ".",
                                   "..",
                                   "sub/x.txt",
                                   "../x.txt",
                                   "/tmp/x",
                                   std::string("x\0.txt", 6),
                                   std::string(300, 'n')};
    for (const std::string& name : refused) {
        EXPECT_FALSE(RenameOnDisk(folder / "a1.txt", name)) << name;
    }
    EXPECT_FALSE(RenameOnDisk(folder / "missing.txt", "b.txt"));
    EXPECT_EQ(folder.names(), (std::set<std::string>{"a1.txt", "sub"}));
}

TEST(RenameOnDisk, KeepsAnyBytesOfAName) {
    TempFolder folder;
    const std::string odd = "bad\xFF\xFE utf8 \\ name 1";
    folder.addFile(odd);
    // 0xC3 opens a two-byte UTF-8 sequence but 0x28 cannot continue it, so the new name is invalid
    // UTF-8 and must still arrive byte for byte.
    EXPECT_TRUE(RenameOnDisk(folder / odd, "\xC3\x28 0001"));
    EXPECT_EQ(folder.content("\xC3\x28 0001"), odd);
}

TEST(DecimalSeparator, FollowsTheNumericLocale) {
    // A null locale only queries. The result is copied because later setlocale calls may overwrite
    // the returned text.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(DecimalSeparator(), ".");
    const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    if (german) {
        EXPECT_EQ(DecimalSeparator(), ",");
    }
    // Restoring comes before the skip, which returns from the test at once.
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!german) GTEST_SKIP() << "no German locale installed";
}

}  // namespace
}  // namespace velloran::platform
