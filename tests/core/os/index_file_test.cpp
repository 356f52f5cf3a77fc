#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/errors.h"
#include "core/os/stored_files.h"
#include "support/child_process.h"
#include "support/temp_folder.h"
#include "support/test_platform.h"

namespace velloran::os {
namespace {

using test::DropRootPrivileges;
using test::PermissionsOf;
using test::RunInChildProcess;
using test::SetPermissions;
using test::TempFolder;

const std::string kOld = "[Cache]\r\nABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGH=textures.dat\r\n";
const std::string kNew = "[Cache]\r\n";

// Stores the first `budget` bytes it is handed through the file, then acts
// as a device that is full.
class FailingOutput : public IndexOutput {
public:
    FailingOutput(IndexOutput& file, std::size_t budget) : file_(file), budget_(budget) {}
    std::size_t Write(std::string_view bytes) override {
        const std::size_t put = file_.Write(bytes.substr(0, budget_));
        budget_ -= put;
        return put;
    }

private:
    IndexOutput& file_;
    std::size_t budget_;
};

TEST(ReadIndexFile, ReturnsEveryByteOfALargeFileAsItStands) {
    TempFolder folder;
    std::string content;
    for (int i = 0; i < 300000; ++i) content.push_back(static_cast<char>(i * 7 % 256));
    folder.AddFile("cache.ini", content);
    EXPECT_EQ(ReadIndexFile(folder / "cache.ini").text, content);
}

TEST(ReadIndexFile, RaisesTheOpenErrorForAMissingFileOrAFolder) {
    TempFolder folder;
    folder.AddFolder("sub");
    for (const std::string& path : {folder / "cache.ini", folder / "sub"}) {
        try {
            ReadIndexFile(path);
            ADD_FAILURE() << path << " was read";
        } catch (const CannotOpenFileError& error) {
            EXPECT_EQ(std::string(error.what()), "Datei " + path + " kann nicht geöffnet werden");
        }
    }
}

// A pipe named cache.ini would block the run for good, and a link to a
// device would be read until memory runs out: neither is an index.
TEST(ReadIndexFile, RaisesTheOpenErrorForWhatIsNoRegularFile) {
    VELLORAN_LINUX_ONLY("pipes and devices");
    TempFolder folder;
    ASSERT_TRUE(test::MakeFifo(folder / "pipe"));
    folder.AddLink("device", "/dev/zero");
    folder.AddFile("real.ini", kOld);
    folder.AddLink("link", "real.ini");
    // A read that blocks ends the child after a while, and the test fails.
    const std::string outcome = RunInChildProcess(
        [&]() -> std::string {
            std::string seen;
            for (const char* name : {"pipe", "device"}) {
                try {
                    ReadIndexFile(folder / name);
                    seen += std::string(name) + " was read; ";
                } catch (const CannotOpenFileError& error) {
                    seen += std::string(error.what()) + "; ";
                }
            }
            return seen + ReadIndexFile(folder / "link").text;
        },
        20);
    EXPECT_EQ(outcome, "Datei " + folder / "pipe" + " kann nicht geöffnet werden; Datei " +
                           folder / "device" + " kann nicht geöffnet werden; " + kOld);
}

TEST(ReplaceIndexFile, WritesTheContentAndKeepsThePermissions) {
    VELLORAN_LINUX_ONLY("permission bits");
    TempFolder folder;
    folder.AddFile("cache.ini", kOld);
    ASSERT_TRUE(SetPermissions(folder / "cache.ini", 0640));

    ReplaceIndexFile(folder / "cache.ini", kNew);

    EXPECT_EQ(folder.Content("cache.ini"), kNew);
    EXPECT_EQ(PermissionsOf(folder / "cache.ini"), 0640u);
    EXPECT_EQ(folder.Names(), std::set<std::string>{"cache.ini"});
}

TEST(ReplaceIndexFile, RewritesTheFileThatALinkNamesAndKeepsTheLink) {
    VELLORAN_LINUX_ONLY("symbolic links");
    TempFolder folder;
    folder.AddFolder("real");
    folder.AddFile("real/cache.ini", kOld);
    folder.AddLink("cache.ini", folder / "real/cache.ini");

    ReplaceIndexFile(folder / "cache.ini", kNew);

    EXPECT_TRUE(test::IsLink(folder / "cache.ini"));
    EXPECT_EQ(folder.Content("real/cache.ini"), kNew);
}

TEST(ReplaceIndexFile, AShortWriteLeavesTheIndexUntouchedAndNoTemporaryFile) {
    for (const std::size_t budget : {std::size_t{0}, std::size_t{1}, kNew.size() - 1}) {
        SCOPED_TRACE(budget);
        TempFolder folder;
        folder.AddFile("cache.ini", kOld);
        const auto failing = [budget](IndexOutput& file) {
            return std::make_unique<FailingOutput>(file, budget);
        };

        try {
            ReplaceIndexFile(folder / "cache.ini", kNew, std::nullopt, failing);
            ADD_FAILURE() << "the short write went unnoticed";
        } catch (const ShortWriteError& error) {
            EXPECT_EQ(std::string(error.what()), "Stream-Schreibfehler");
        }
        EXPECT_EQ(folder.Content("cache.ini"), kOld);
        EXPECT_EQ(folder.Names(), std::set<std::string>{"cache.ini"});
    }
}

// Run by a user that permission bits hold (root may write anything): an index
// that user may not write is refused even though the folder would let a new
// file be renamed over it; so is a folder where no temporary file can go.
TEST(ReplaceIndexFile, RaisesTheCreateErrorWhereTheUserMayNotWrite) {
    VELLORAN_LINUX_ONLY("permission bits and child processes");
    struct Case {
        const char* what;
        unsigned indexMode;
        unsigned folderMode;
    };
    for (const Case& c : {Case{"read-only index", 0444, 0777}, Case{"locked folder", 0666, 0555}}) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        folder.AddFile("cache.ini", kOld);
        ASSERT_TRUE(SetPermissions(folder / "cache.ini", c.indexMode));
        ASSERT_TRUE(SetPermissions(folder.Path(), c.folderMode));

        const std::string outcome = RunInChildProcess([&]() -> std::string {
            if (!DropRootPrivileges()) return "cannot drop privileges";
            try {
                ReplaceIndexFile(folder / "cache.ini", kNew);
                return "written";
            } catch (const CannotCreateFileError& error) {
                return error.what();
            }
        });

        EXPECT_EQ(outcome, "Datei " + (folder / "cache.ini") + " kann nicht erstellt werden");
        EXPECT_EQ(folder.Content("cache.ini"), kOld);
        EXPECT_EQ(folder.Names(), std::set<std::string>{"cache.ini"});
    }
}

// An index that no one may write is read-only, for root as well, as the
// read-only attribute is on Windows.
TEST(ReplaceIndexFile, RaisesTheCreateErrorForAnIndexNoOneMayWriteWhoeverRuns) {
    VELLORAN_LINUX_ONLY("permission bits");
    TempFolder folder;
    folder.AddFile("cache.ini", kOld);
    ASSERT_TRUE(SetPermissions(folder / "cache.ini", 0555));

    EXPECT_THROW(ReplaceIndexFile(folder / "cache.ini", kNew), CannotCreateFileError);
    EXPECT_EQ(folder.Content("cache.ini"), kOld);
    EXPECT_EQ(folder.Names(), std::set<std::string>{"cache.ini"});
}

// The read-only attribute holds for every user, administrators included.
TEST(ReplaceIndexFile, RaisesTheCreateErrorForAReadOnlyIndex) {
    VELLORAN_WINDOWS_ONLY("the read-only attribute");
    TempFolder folder;
    folder.AddFile("cache.ini", kOld);
    ASSERT_TRUE(test::SetReadOnlyAttribute(folder / "cache.ini", true));

    try {
        ReplaceIndexFile(folder / "cache.ini", kNew);
        ADD_FAILURE() << "a read-only index was rewritten";
    } catch (const CannotCreateFileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Datei " + (folder / "cache.ini") + " kann nicht erstellt werden");
    }
    EXPECT_EQ(folder.Content("cache.ini"), kOld);
    EXPECT_EQ(folder.Names(), std::set<std::string>{"cache.ini"});
}

}  // namespace
}  // namespace velloran::os
