/*
 * Runs the mode that renames files by a number in their names, mostly on real files in a temporary
 * folder, and compares the log, the names left in the folder and the contents. A file added
 * without content holds its own starting name, so a content check tells which file ended up under
 * a name. The log gives the old path, then one line with the new name or two lines for a refusal.
 * The last test uses a simulated disk instead.
 */
#include "core/plan/rename_by_number.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/run/pipeline.h"
#include "support/fake_file_system.h"
#include "support/mode_runs.h"
#include "support/temp_folder.h"
#include "support/test_platform.h"
#include "support/vector_log.h"

namespace velloran {
namespace {

using test::TempFolder;
using test::VectorLog;
using Lines = std::vector<std::string>;

class RenameByNumberTest : public ::testing::Test {
protected:
    // Renames the named files of the folder, chosen in this order.
    Lines Run(const std::vector<std::string>& names, const std::string& prefix = "",
              int32_t minLength = 4, bool last = false) {
        // A fresh log per call lets a test run the mode twice and still read each result from
        // index 0.
        VectorLog log;
        test::RenameByNumber(folder_.Paths(names), prefix, minLength, last, log);
        return log.lines;
    }

    TempFolder folder_;
};

// The 7 is padded to four digits, while 01234 loses its leading zero and needs no padding. Without
// a digit, liesmich.txt logs its path alone and keeps its name.
TEST_F(RenameByNumberTest, RenamesEachFileByItsNumberAndLogsEveryStep) {
    folder_.AddFile("img7.jpg");
    folder_.AddFile("liesmich.txt");
    folder_.AddFile("DSC01234.JPG");
    const Lines log = Run({"img7.jpg", "liesmich.txt", "DSC01234.JPG"});
    EXPECT_EQ(log, (Lines{folder_ / "img7.jpg", "===> img0007.jpg", folder_ / "liesmich.txt",
                          folder_ / "DSC01234.JPG", "===> DSC1234.JPG"}));
    EXPECT_EQ(folder_.Names(),
              (std::set<std::string>{"img0007.jpg", "liesmich.txt", "DSC1234.JPG"}));
    EXPECT_EQ(folder_.Content("img0007.jpg"), "img7.jpg");
}

TEST_F(RenameByNumberTest, AppliesPrefixMinimumLengthAndLastNumber) {
    struct Case {
        std::string name, prefix;
        int32_t minLength;
        bool last;
        std::string expected;
    };
    // With the flag set the last number counts: in track05.mp3 that is the 3 of mp3. A prefix
    // replaces everything before the number, so Tag turns 2019-05-01.txt into Tag0001.txt when the
    // last number is used. Minimum lengths of 0 and -3 add no zeros, yet 007 still shrinks to 7.
    // Sixteen digits come out rounded to fifteen, in exponent form.
    const Case cases[] = {
        {"DSC01234.JPG", "Urlaub_", 4, false, "Urlaub_1234.JPG"},
        {"track05.mp3", "", 4, false, "track0005.mp3"},
        {"track05.mp3", "", 4, true, "track05.mp0003"},
        {"2019-05-01.txt", "Tag", 4, false, "Tag2019-05-01.txt"},
        {"2019-05-01.txt", "Tag", 4, true, "Tag0001.txt"},
        {"a007b.txt", "", 0, false, "a7b.txt"},
        {"a007b.txt", "", -3, false, "a7b.txt"},
        {"img7.jpg", " ", 4, false, " 0007.jpg"},
        {"scan1234567890123456.tif", "", 4, false, "scan1.23456789012346E15.tif"},
    };
    for (const Case& c : cases) {
        // A folder per case, because several cases start from the same name and the listing must
        // hold the one result alone.
        TempFolder one;
        one.AddFile(c.name);
        VectorLog log;
        test::RenameByNumber({one / c.name}, c.prefix, c.minLength, c.last, log);
        EXPECT_EQ(log.lines, (Lines{one / c.name, "===> " + c.expected})) << c.name;
        EXPECT_EQ(one.Names(), (std::set<std::string>{c.expected})) << c.name;
    }
}

TEST_F(RenameByNumberTest, DigitsOfTheFolderDoNotCount) {
    folder_.AddFolder("2019");
    folder_.AddFile("2019/foto.jpg");
    EXPECT_EQ(Run({"2019/foto.jpg"}), (Lines{folder_ / "2019/foto.jpg"}));
    EXPECT_EQ(folder_.Content("2019/foto.jpg"), "2019/foto.jpg");
}

TEST_F(RenameByNumberTest, TheSecondOfTwoFilesAimingAtOneNameIsReported) {
    folder_.AddFile("a1.txt");
    folder_.AddFile("b01.txt");
    // Both numbers are worth 1, as b01 loses its zero, and x replaces the a and the b, so the
    // order of choice decides.
    EXPECT_EQ(Run({"a1.txt", "b01.txt"}, "x"),
              (Lines{folder_ / "a1.txt", "===> x0001.txt", folder_ / "b01.txt",
                     "couldnt be renamed to", "x0001.txt"}));
    EXPECT_EQ(folder_.Content("x0001.txt"), "a1.txt");
    EXPECT_EQ(folder_.Content("b01.txt"), "b01.txt");
}

TEST_F(RenameByNumberTest, ATakenNameIsNeverReplaced) {
    folder_.AddFile("f1.txt");
    folder_.AddFile("f0001.txt", "keep me");
    folder_.AddFile("d2.txt");
    folder_.AddFolder("d0002.txt");
    folder_.AddFile("l3.txt");
    // The helper returns the name to expect in the listing, which the set below uses in place of
    // the literal.
    const std::string third = folder_.TakeNameOtherwise("l0003.txt");
    const Lines log = Run({"f1.txt", "d2.txt", "l3.txt"});
    EXPECT_EQ(log, (Lines{folder_ / "f1.txt", "couldnt be renamed to", "f0001.txt",
                          folder_ / "d2.txt", "couldnt be renamed to", "d0002.txt",
                          folder_ / "l3.txt", "couldnt be renamed to", "l0003.txt"}));
    EXPECT_EQ(folder_.Content("f0001.txt"), "keep me");
    EXPECT_EQ(folder_.Names(), (std::set<std::string>{"f1.txt", "f0001.txt", "d2.txt", "d0002.txt",
                                                      "l3.txt", third}));
}

TEST_F(RenameByNumberTest, ANameAlreadyAsAskedIsLeftAlone) {
    folder_.AddFile("img0007.jpg");
    EXPECT_EQ(Run({"img0007.jpg"}), (Lines{folder_ / "img0007.jpg", "===> img0007.jpg"}));
    EXPECT_EQ(folder_.Names(), (std::set<std::string>{"img0007.jpg"}));
}

// A number of 251 digits makes a name of 256 characters, one more than any
// file system allows.
TEST_F(RenameByNumberTest, ANameTooLongForTheFileSystemIsReported) {
    folder_.AddFile("a1.txt");
    const Lines log = Run({"a1.txt"}, "", 251);
    // A wrong count ends the test here, before log[1] and log[2] could be read past the end.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1], "couldnt be renamed to");
    EXPECT_EQ(log[2], "a" + std::string(250, '0') + "1.txt");
    EXPECT_EQ(folder_.Names(), (std::set<std::string>{"a1.txt"}));

    // The largest minimum length returns at once with a bounded name.
    const Lines huge = Run({"a1.txt"}, "", INT32_MAX);
    ASSERT_EQ(huge.size(), 3u);
    // Padding stops at 256 digits, 255 zeros and the 1. With the a and .txt that makes 261
    // characters, still too long, so the file is refused.
    EXPECT_EQ(huge[2], "a" + std::string(255, '0') + "1.txt");
    EXPECT_EQ(folder_.Names(), (std::set<std::string>{"a1.txt"}));
}

TEST_F(RenameByNumberTest, APrefixWithASeparatorCannotMoveTheFile) {
    // The folder must exist: without it a move to sub/0001.txt would fail anyway and the test
    // would show nothing.
    folder_.AddFolder("sub");
    folder_.AddFile("a1.txt");
    EXPECT_EQ(Run({"a1.txt"}, "sub/"),
              (Lines{folder_ / "a1.txt", "couldnt be renamed to", "sub/0001.txt"}));
    EXPECT_EQ(folder_.Names(), (std::set<std::string>{"a1.txt", "sub"}));
}

// Names pass as the bytes they are: on Linux any bytes but "/" (here not
// UTF-8, with a backslash), on Windows any name in WTF-8.
TEST_F(RenameByNumberTest, AnyBytesInANameRoundTrip) {
    const std::string stem =
        test::OnLinux() ? "\xFF\xFEnot utf-eight \\ " : "\xC3\x84rger \xD0\x96 ";
    folder_.AddFile(stem + "12.bin");
    // The slash binds tighter than the plus, so 12.bin is appended to the finished path, which
    // gives the same string.
    EXPECT_EQ(Run({stem + "12.bin"}),
              (Lines{folder_ / stem + "12.bin", "===> " + stem + "0012.bin"}));
    EXPECT_EQ(folder_.Content(stem + "0012.bin"), stem + "12.bin");
}

// A missing file is reported as not renamed, also when its name is already
// the one asked for: only a file that is there bears a name.
TEST_F(RenameByNumberTest, MissingFilesAndAnEmptySelection) {
    EXPECT_EQ(Run({}), Lines{});
    EXPECT_EQ(Run({"gone7.txt", "gone0008.txt"}),
              (Lines{folder_ / "gone7.txt", "couldnt be renamed to", "gone0007.txt",
                     folder_ / "gone0008.txt", "couldnt be renamed to", "gone0008.txt"}));
}

// The second file takes the name that the third one is offered as well, so
// the third stays where it is, and the first cannot have its name.
TEST_F(RenameByNumberTest, TheEarlierOfTwoFilesOfferedOneNameGetsIt) {
    // The first number counts, so a1-0005.txt yields 1, not 5: n1- replaces the a, 0001 follows
    // and -0005.txt stays. n1-0005.txt yields 1 as well and ends at the same name.
    for (const char* name : {"b5.txt", "a1-0005.txt", "n1-0005.txt"}) folder_.AddFile(name);
    EXPECT_EQ(Run({"b5.txt", "a1-0005.txt", "n1-0005.txt"}, "n1-"),
              (Lines{folder_ / "b5.txt", "couldnt be renamed to", "n1-0005.txt",
                     folder_ / "a1-0005.txt", "===> n1-0001-0005.txt", folder_ / "n1-0005.txt",
                     "couldnt be renamed to", "n1-0001-0005.txt"}));
    EXPECT_EQ(folder_.Content("n1-0001-0005.txt"), "a1-0005.txt");
    EXPECT_EQ(folder_.Content("n1-0005.txt"), "n1-0005.txt");
    EXPECT_EQ(folder_.Content("b5.txt"), "b5.txt");
}

// On a file system that cannot rename without replacing, files still get
// their names, and a name that is taken still is not.
TEST(RenameByNumberOnAFakeDisk, WorksWithoutTheNoReplaceRenameAndReplacesNothing) {
    test::FakeFileSystem disk;
    disk.RefuseNoReplace();
    disk.AddFile("a1.txt");
    disk.AddFile("b2.txt");
    disk.AddFile("b0002.txt", "keep me");
    VectorLog log;
    // The plan is made from the same disk that the run then changes, so both meet the taken
    // b0002.txt.
    RunPlan(PlanRenameByNumber({disk / "a1.txt", disk / "b2.txt"}, {}, ".", disk), disk, log);

    EXPECT_EQ(log.lines, (Lines{disk / "a1.txt", "===> a0001.txt", disk / "b2.txt",
                                "couldnt be renamed to", "b0002.txt"}));
    EXPECT_EQ(disk.Names(), (std::set<std::string>{"a0001.txt", "b2.txt", "b0002.txt"}));
    EXPECT_EQ(disk.Content("a0001.txt"), "a1.txt");
    EXPECT_EQ(disk.Content("b0002.txt"), "keep me");
}

}  // namespace
}  // namespace velloran
