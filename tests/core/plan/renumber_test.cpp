/*
 * Checks the mode that sorts the chosen files by a number in their names and then numbers them
 * from 1 in that order. Tests create files in a temporary folder, run the mode and compare the log
 * with lines put together by small helpers, then look at names and contents. The log follows the
 * sorted order, not the order of choice, so expected lines often stand in another order than the
 * call. A file added without content holds its own starting name, which shows where it went.
 */
#include "core/plan/renumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "support/mode_runs.h"
#include "support/temp_folder.h"
#include "support/vector_log.h"

namespace velloran {
namespace {

using test::TempFolder;
using test::VectorLog;
using Lines = std::vector<std::string>;
using Names = std::set<std::string>;

class RenumberTest : public ::testing::Test {
protected:
    // Renumbers the named files of the folder, chosen in this order.
    Lines Run(const std::vector<std::string>& names, const std::string& prefix = "",
              int32_t minLength = 4, bool last = false) {
        VectorLog log;
        test::RenumberFiles(folder_.Paths(names), prefix, minLength, last, log);
        return log.lines;
    }

    // The two lines of a file that now bears its new name.
    Lines Renamed(const std::string& name, const std::string& newName) {
        return {folder_ / name, "===> " + newName};
    }
    // The three lines of a file that keeps its name.
    Lines Refused(const std::string& name, const std::string& newName) {
        // A refusal takes three lines and a rename two, so a file's place in a mixed log does not
        // follow from its index alone.
        return {folder_ / name, "couldnt be renamed to", newName};
    }

    // Flattens the groups in argument order, since the log is one flat list and its order is part
    // of the check.
    static Lines Join(std::initializer_list<Lines> parts) {
        Lines all;
        for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    }

    TempFolder folder_;
};

// The sort compares the first place with the others from the end and swaps on greater: a4 swaps
// with e2, then e2 with d1, giving d1 b2 c4 e2 a4. Later c4 swaps with e2, so the result is d1 b2
// e2 c4 a4. A stable sort would put a4 before c4.
TEST_F(RenumberTest, EqualNumbersFollowTheExchangeSort) {
    for (const char* name : {"a4.txt", "b2.txt", "c4.txt", "d1.txt", "e2.txt"}) {
        folder_.AddFile(name);
    }
    const Lines log = Run({"a4.txt", "b2.txt", "c4.txt", "d1.txt", "e2.txt"}, "Bild");
    EXPECT_EQ(log, Join({Renamed("d1.txt", "Bild0001.txt"), Renamed("b2.txt", "Bild0002.txt"),
                         Renamed("e2.txt", "Bild0003.txt"), Renamed("c4.txt", "Bild0004.txt"),
                         Renamed("a4.txt", "Bild0005.txt")}));
    EXPECT_EQ(folder_.Names(), (Names{"Bild0001.txt", "Bild0002.txt", "Bild0003.txt",
                                      "Bild0004.txt", "Bild0005.txt"}));
    // The listing is the same for any order of the ties; these contents pin e2 to the third place
    // and c4 to the fourth.
    EXPECT_EQ(folder_.Content("Bild0003.txt"), "e2.txt");
    EXPECT_EQ(folder_.Content("Bild0004.txt"), "c4.txt");
}

TEST_F(RenumberTest, ATakenNameIsReportedAndUsesUpItsNumber) {
    folder_.AddFile("f1.txt");
    folder_.AddFile("f0001.txt", "not chosen");
    folder_.AddFile("d2.txt");
    folder_.AddFolder("d0002.txt");
    folder_.AddFile("l3.txt");
    const std::string third = folder_.TakeNameOtherwise("l0003.txt");
    folder_.AddFile("ok4.txt");
    // Sorted, the files are f1, d2, l3, ok4 and gone5, so each one's number equals its place.
    // Three refusals come first, yet ok4.txt still gets 0004 and not 0001.
    const Lines log = Run({"ok4.txt", "gone5.txt", "l3.txt", "d2.txt", "f1.txt"});
    EXPECT_EQ(log, Join({Refused("f1.txt", "f0001.txt"), Refused("d2.txt", "d0002.txt"),
                         Refused("l3.txt", "l0003.txt"), Renamed("ok4.txt", "ok0004.txt"),
                         Refused("gone5.txt", "gone0005.txt")}));
    EXPECT_EQ(folder_.Names(),
              (Names{"f1.txt", "f0001.txt", "d2.txt", "d0002.txt", "l3.txt", third, "ok0004.txt"}));
    EXPECT_EQ(folder_.Content("f0001.txt"), "not chosen");
}

TEST_F(RenumberTest, ANameAlreadyAsAskedIsLeftAlone) {
    folder_.AddFile("x0001.txt");
    folder_.AddFile("x0002.txt");
    EXPECT_EQ(Run({"x0001.txt", "x0002.txt"}),
              Join({Renamed("x0001.txt", "x0001.txt"), Renamed("x0002.txt", "x0002.txt")}));
    EXPECT_EQ(folder_.Names(), (Names{"x0001.txt", "x0002.txt"}));
}

// A name that another chosen file gives up in the same run is free for the
// file that is offered it, whichever way the chain runs.
TEST_F(RenumberTest, ChainsOfNamesAllSucceed) {
    // The two lists match by index, so names must stand in the order of their numbers.
    struct Case {
        std::vector<std::string> names;
        std::vector<std::string> newNames;
    };
    const Case cases[] = {
        {{"p0.txt", "p1.txt", "p2.txt"}, {"p1.txt", "p2.txt", "p3.txt"}},
        {{"x2.txt", "x3.txt"}, {"x1.txt", "x2.txt"}},
    };
    for (const Case& c : cases) {
        TempFolder chain;
        std::vector<std::string> paths;
        Lines expected;
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            chain.AddFile(c.names[i]);
            paths.push_back(chain / c.names[i]);
            expected.insert(expected.end(), {chain / c.names[i], "===> " + c.newNames[i]});
        }
        VectorLog log;
        test::RenumberFiles(paths, "", 1, false, log);
        // The log keeps the sorted order even where the moves cannot: p2.txt has to leave before
        // p1.txt can take its name.
        EXPECT_EQ(log.lines, expected);
        EXPECT_EQ(chain.Names(), Names(c.newNames.begin(), c.newNames.end()));
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            // Each new name must hold the content of its own file; a move over a file not yet
            // moved would show here.
            EXPECT_EQ(chain.Content(c.newNames[i]), c.names[i]);
        }
    }
}

TEST_F(RenumberTest, AChainBlockedAtItsEndLeavesEveryFileAsItWas) {
    for (const char* name : {"p0.txt", "p1.txt", "p2.txt", "p3.txt"}) folder_.AddFile(name);
    // p3.txt is there but not chosen, so p2.txt has to stay, which keeps p1.txt and in turn p0.txt
    // in place.
    EXPECT_EQ(Run({"p0.txt", "p1.txt", "p2.txt"}, "", 1),
              Join({Refused("p0.txt", "p1.txt"), Refused("p1.txt", "p2.txt"),
                    Refused("p2.txt", "p3.txt")}));
    EXPECT_EQ(folder_.Names(), (Names{"p0.txt", "p1.txt", "p2.txt", "p3.txt"}));
    for (const char* name : {"p0.txt", "p1.txt", "p2.txt", "p3.txt"}) {
        EXPECT_EQ(folder_.Content(name), name);
    }
}

TEST_F(RenumberTest, SettingsShapeTheNewNames) {
    struct Case {
        std::vector<std::string> names;  // chosen in this order
        std::string prefix;
        int32_t minLength;
        bool last;
        std::vector<std::string> newNames;  // in sorted order
    };
    // For a1-9.txt and b2-3.txt the first numbers 1 and 2 keep the order, while the last numbers 9
    // and 3 put b2 first, giving b2-1.txt and a1-2.txt. The eleven files show that 10 sorts after
    // 9 by value, where text order would put it before 2, and that a number longer than the
    // minimum length is not cut.
    const Case cases[] = {
        // A sole file is offered 1 whatever its number.
        {{"x57.txt"}, "", 4, false, {"x0001.txt"}},
        // The flag picks both the sort key and what stays around the number.
        {{"cd2-track07.wav"}, "", 4, false, {"cd0001-track07.wav"}},
        {{"cd2-track07.wav"}, "", 4, true, {"cd2-track0001.wav"}},
        {{"a1-9.txt", "b2-3.txt"}, "", 2, false, {"a01-9.txt", "b02-3.txt"}},
        {{"a1-9.txt", "b2-3.txt"}, "", 1, true, {"b2-1.txt", "a1-2.txt"}},
        // Leading zeros carry no value; the numbers tie and keep their order.
        {{"a007.txt", "b7.txt"}, "", 2, false, {"a01.txt", "b02.txt"}},
        // A prefix of blanks is a prefix.
        {{"img3.jpg", "img9.jpg"}, " ", 4, false, {" 0001.jpg", " 0002.jpg"}},
        {{"img3.jpg", "DSC9.jpg"}, "Urlaub ", 3, false, {"Urlaub 001.jpg", "Urlaub 002.jpg"}},
        // Zero, negative and short minimum lengths add no zeros.
        {{"a5.txt"}, "n", 0, false, {"n1.txt"}},
        {{"a5.txt"}, "n", -7, false, {"n1.txt"}},
        {{"a1.txt", "a2.txt", "a3.txt", "a4.txt", "a5.txt", "a6.txt", "a7.txt", "a8.txt", "a9.txt",
          "a10.txt", "a11.txt"},
         "n",
         1,
         false,
         {"n1.txt", "n2.txt", "n3.txt", "n4.txt", "n5.txt", "n6.txt", "n7.txt", "n8.txt", "n9.txt",
          "n10.txt", "n11.txt"}},
        {{"a11.txt", "a10.txt", "a9.txt", "a8.txt", "a7.txt", "a6.txt", "a5.txt", "a4.txt",
          "a3.txt", "a2.txt", "a1.txt"},
         "n",
         2,
         false,
         {"n01.txt", "n02.txt", "n03.txt", "n04.txt", "n05.txt", "n06.txt", "n07.txt", "n08.txt",
          "n09.txt", "n10.txt", "n11.txt"}},
    };
    for (const Case& c : cases) {
        TempFolder one;
        std::vector<std::string> paths;
        for (const std::string& name : c.names) {
            one.AddFile(name);
            paths.push_back(one / name);
        }
        VectorLog log;
        test::RenumberFiles(paths, c.prefix, c.minLength, c.last, log);
        // Two lines per file means no refusal and no skipped name; the index arithmetic below
        // depends on it.
        ASSERT_EQ(log.lines.size(), 2 * c.newNames.size()) << c.names.front();
        for (std::size_t i = 0; i < c.newNames.size(); ++i) {
            EXPECT_EQ(log.lines[2 * i + 1], "===> " + c.newNames[i]) << c.names.front();
            // Cutting the folder's path, which includes the final separator, off the logged old
            // path leaves the old name. It must equal the content found under the new name, so log
            // and disk have to agree on which file moved.
            EXPECT_EQ(one.Content(c.newNames[i]), log.lines[2 * i].substr(one.Path().size()))
                << c.names.front();
        }
        EXPECT_EQ(one.Names(), Names(c.newNames.begin(), c.newNames.end())) << c.names.front();
    }
}

TEST_F(RenumberTest, NamesWithoutADigitAreSkippedWithoutANumber) {
    folder_.AddFolder("2019");
    folder_.AddFile("2019/foto.jpg");
    folder_.AddFile("liesmich.txt");
    folder_.AddFile("b5.txt");
    folder_.AddFile("a9.txt");
    // Skipped files leave no line and no gap: b5.txt gets 1 and a9.txt gets 2, though liesmich.txt
    // was chosen first. The 2019 belongs to the folder and does not count.
    EXPECT_EQ(Run({"liesmich.txt", "a9.txt", "2019/foto.jpg", "b5.txt"}, "x"),
              Join({Renamed("b5.txt", "x0001.txt"), Renamed("a9.txt", "x0002.txt")}));
    EXPECT_EQ(folder_.Names(), (Names{"2019", "liesmich.txt", "x0001.txt", "x0002.txt"}));

    EXPECT_EQ(Run({"liesmich.txt", "2019/foto.jpg"}, "x"), Lines{});
    EXPECT_EQ(folder_.Names(), (Names{"2019", "liesmich.txt", "x0001.txt", "x0002.txt"}));
    EXPECT_EQ(folder_.Content("2019/foto.jpg"), "2019/foto.jpg");
}

// A path from another folder is renamed within its own folder.
TEST_F(RenumberTest, EachFileStaysInItsOwnFolder) {
    folder_.AddFolder("sub");
    folder_.AddFile("sub/a5.txt");
    folder_.AddFile("b7.txt");
    // One count runs across both folders: 5 sorts before 7, so sub/a5.txt gets 1 and b7.txt gets
    // 2.
    EXPECT_EQ(Run({"b7.txt", "sub/a5.txt"}, "x"),
              Join({Renamed("sub/a5.txt", "x0001.txt"), Renamed("b7.txt", "x0002.txt")}));
    EXPECT_EQ(folder_.Names(), (Names{"sub", "x0002.txt"}));
    EXPECT_EQ(folder_.Content("sub/x0001.txt"), "sub/a5.txt");
}

// A file chosen twice is one file: it is renamed once, under the number of
// its first place; its second place takes no number and tells the name the
// file bears now.
TEST_F(RenumberTest, AFileChosenTwiceIsRenamedOnce) {
    folder_.AddFile("b7.txt");
    folder_.AddFile("a5.txt");
    folder_.AddFile("c9.txt");
    // The values are 7, 5, 7 and 9: a5.txt gets 1, b7.txt gets 2, and the repeated b7.txt only
    // logs the same lines again. Had it used up a number, c9.txt would be x0004.txt.
    EXPECT_EQ(Run({"b7.txt", "a5.txt", "b7.txt", "c9.txt"}, "x"),
              Join({Renamed("a5.txt", "x0001.txt"), Renamed("b7.txt", "x0002.txt"),
                    Renamed("b7.txt", "x0002.txt"), Renamed("c9.txt", "x0003.txt")}));
    EXPECT_EQ(folder_.Names(), (Names{"x0001.txt", "x0002.txt", "x0003.txt"}));
    EXPECT_EQ(folder_.Content("x0002.txt"), "b7.txt");
}

}  // namespace
}  // namespace velloran
