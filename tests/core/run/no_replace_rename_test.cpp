#include "core/run/no_replace_rename.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/os/system_errors.h"
#include "support/fake_file_system.h"

namespace velloran {
namespace {

using test::FakeFileSystem;
using Names = std::set<std::string>;

// FAT and exFAT through FUSE: neither the no-replace rename nor links.
void WithoutFlagOrLinks(FakeFileSystem& disk) {
    disk.RefuseNoReplace();
    disk.RefuseLinks();
}

// Where the file system cannot rename without replacing, a file gets its new
// name as a link that fails on any name taken, and only then loses its old
// one. Without links either, the new name is claimed with an empty file that
// only a free name gets, and the file renamed over it. Either way a taken
// name is refused, and a rename that fails leaves no second name behind.
TEST(RenameWithoutReplacing, FallsBackOnWaysThatNeverReplace) {
    for (const bool links : {true, false}) {
        SCOPED_TRACE(links ? "links" : "neither flag nor links");
        FakeFileSystem disk;
        disk.RefuseNoReplace();
        if (!links) disk.RefuseLinks();
        disk.AddFile("a1");
        disk.AddFile("b2");
        disk.AddFile("taken", "keep me");
        const auto folder = disk.OpenFolder(disk.Root());
        EXPECT_EQ(RenameWithoutReplacing(*folder, "a1", "a0001"), kNoError);
        EXPECT_EQ(RenameWithoutReplacing(*folder, "b2", "taken"), os::NameTakenError());
        EXPECT_EQ(RenameWithoutReplacing(*folder, "gone", "x"), os::NoSuchFileError());
        EXPECT_EQ(disk.Names(), (Names{"a0001", "b2", "taken"}));
        EXPECT_EQ(disk.Content("a0001"), "a1");
        EXPECT_EQ(disk.Content("taken"), "keep me");
        EXPECT_EQ(disk.ClaimCalls(), links ? 0 : 3);
    }
}

// A run on such a file system asks for the flag and for a link once, not for
// each of its files.
TEST(RenameWithoutReplacing, AsksForAMissingWayOncePerFolder) {
    FakeFileSystem disk;
    WithoutFlagOrLinks(disk);
    for (const char* name : {"a1", "b1", "c1", "d1"}) disk.AddFile(name);
    const auto folder = disk.OpenFolder(disk.Root());
    for (const std::string name : {"a", "b", "c", "d"}) {
        EXPECT_EQ(RenameWithoutReplacing(*folder, name + "1", name + "0001"), kNoError);
    }
    EXPECT_EQ(disk.RenameCalls(), 1);
    EXPECT_EQ(disk.LinkCalls(), 1);
    EXPECT_EQ(disk.ClaimCalls(), 4);
    EXPECT_EQ(disk.Names(), (Names{"a0001", "b0001", "c0001", "d0001"}));
}

// Linux says EINVAL both to a missing no-replace flag and to a character
// that FAT forbids. A forbidden name ends as a refusal with the system's own
// reason, and it does not make the run give up the flag.
TEST(RenameWithoutReplacing, AForbiddenNameIsRefusedAndNotTakenForAMissingFlag) {
    FakeFileSystem fat;  // the kernel's FAT: the flag, no links
    fat.RefuseLinks();
    fat.ForbidCharacters(":?");
    for (const char* name : {"a1", "b1", "c1"}) fat.AddFile(name);
    const auto folder = fat.OpenFolder(fat.Root());
    EXPECT_EQ(RenameWithoutReplacing(*folder, "a1", "a:1"), os::InvalidNameError());
    EXPECT_EQ(RenameWithoutReplacing(*folder, "b1", "b0001"), kNoError);
    EXPECT_EQ(RenameWithoutReplacing(*folder, "c1", "c?1"), os::InvalidNameError());
    EXPECT_EQ(fat.RenameCalls(), 3) << "the flag is asked for every file";
    EXPECT_EQ(fat.ClaimCalls(), 1) << "once the flag worked, EINVAL is the name's";
    EXPECT_EQ(fat.Names(), (Names{"a1", "b0001", "c1"}));

    // exFAT through FUSE: neither, and it says "no such file" to a name it
    // forbids; the file is there, so the name is what was refused.
    FakeFileSystem fuse;
    WithoutFlagOrLinks(fuse);
    fuse.ForbidCharacters(":?", os::NoSuchFileError());
    fuse.AddFile("a1");
    const auto fuseFolder = fuse.OpenFolder(fuse.Root());
    EXPECT_EQ(RenameWithoutReplacing(*fuseFolder, "a1", "a:1"), os::InvalidNameError());
    EXPECT_EQ(RenameWithoutReplacing(*fuseFolder, "gone", "b:1"), os::NoSuchFileError());
    EXPECT_EQ(fuse.Names(), Names{"a1"});
}

// Another program puts a file of its own in place of the claim: the rename
// does not go over it, and the name counts as taken.
TEST(RenameWithoutReplacing, DoesNotRenameOverAClaimThatWasReplaced) {
    FakeFileSystem disk;
    WithoutFlagOrLinks(disk);
    disk.AddFile("a1");
    disk.afterClaim = [&](const std::string& name) { disk.AddFile(name, "intruder"); };
    const auto folder = disk.OpenFolder(disk.Root());
    EXPECT_EQ(RenameWithoutReplacing(*folder, "a1", "a0001"), os::NameTakenError());
    EXPECT_EQ(disk.Content("a1"), "a1");
    EXPECT_EQ(disk.Content("a0001"), "intruder");
}

// The rename over the claim fails (the file is gone): the claim is removed,
// unless another program has put a file in its place meanwhile.
TEST(RenameWithoutReplacing, RemovesItsOwnClaimOnlyAfterAFailedRename) {
    FakeFileSystem disk;
    WithoutFlagOrLinks(disk);
    const auto folder = disk.OpenFolder(disk.Root());
    EXPECT_EQ(RenameWithoutReplacing(*folder, "gone", "x"), os::NoSuchFileError());
    EXPECT_EQ(disk.Names(), Names{});

    disk.afterRenameOverClaim = [&](const std::string& name) { disk.AddFile(name, "intruder"); };
    EXPECT_EQ(RenameWithoutReplacing(*folder, "gone", "y"), os::NoSuchFileError());
    EXPECT_EQ(disk.Names(), Names{"y"});
    EXPECT_EQ(disk.Content("y"), "intruder");
}

}  // namespace
}  // namespace velloran
