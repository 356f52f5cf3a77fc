/*
 * Checks how files are put in order, matched and listed by name. The listing test relies on the
 * order the first test pins down, and it runs on a real temporary folder.
 */
#include "window_logic/folder_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/os/file_system.h"
#include "support/temp_folder.h"
#include "support/test_platform.h"

namespace velloran {
namespace {

using test::TempFolder;

TEST(NameOrderLess, NumbersByValueLettersWithoutCaseThenBytes) {
    const std::vector<std::string> ordered = {
        "A.txt",    "b.txt",     "bild 2",   "bild 10",  "img",     "img0.jpg", "img1.jpeg",
        "IMG1.jpg", "img01.jpg", "img1.jpg", "img0001a", "img1a",   "img1b",    "img2.jpg",
        "img9x",    "img10.jpg", "img10041", "img10042", "scan1-2", "scan1-10", "scan10-1"};
    // Starting from the reverse, the sort has to move names to pass; std::sort also needs the
    // strict order checked below.
    std::vector<std::string> names = ordered;
    std::reverse(names.begin(), names.end());
    std::sort(names.begin(), names.end(), NameOrderLess);
    EXPECT_EQ(names, ordered);
    // A strict order: never both ways, never a name before itself.
    for (const std::string& a : ordered) {
        EXPECT_FALSE(NameOrderLess(a, a)) << a;
        for (const std::string& b : ordered) {
            EXPECT_FALSE(NameOrderLess(a, b) && NameOrderLess(b, a)) << a << " " << b;
        }
    }
}

TEST(MatchesPattern, StarsAndQuestionMarksLetterCaseAside) {
    // The pattern must cover the whole name; a star may stand for nothing, a question mark takes
    // exactly one character.
    const struct {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"cache.ini", "cache.ini", true},
        {"CACHE.INI", "cache.ini", true},
        {"cache.ini~", "cache.ini", false},
        {"xcache.ini", "cache.ini", false},
        {"img1.jpg", "*", true},
        {"", "*", true},
        {"img1.jpg", "*.jpg", true},
        {"img1.jpeg", "*.jpg", false},
        {"img1.jpg", "img?.jpg", true},
        {"img10.jpg", "img?.jpg", false},
        {"a.b.c", "*.*", true},
        {"abc", "a*b*c", true},
        {"ac", "a*b*c", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
    }
}

// A folder shows its regular files, links to files among them, in name
// order; no folders, no hidden names.
TEST(FilesOfFolder, GivesTheShownFilesInNameOrder) {
    TempFolder folder;
    // Plain byte order would give Notiz.txt, img10.jpg, img9.jpg, so a bytewise sort fails here.
    for (const char* name : {"img10.jpg", "img9.jpg", ".hidden1.jpg", "Notiz.txt"}) {
        folder.AddFile(name);
    }
    folder.AddFolder("sub1");
    std::vector<std::string> expected = {"img9.jpg", "img10.jpg", "Notiz.txt"};
    if (test::OnLinux()) {
        folder.AddLink("link5.jpg", "img9.jpg");
        folder.AddLink("dangling3.jpg", "nirgends");
        // Index 2 lies between img10.jpg and Notiz.txt; the dangling link is not expected, as it
        // leads to no file.
        expected.insert(expected.begin() + 2, "link5.jpg");
    }
    EXPECT_EQ(FilesOfFolder(SystemFileSystem(), folder.Path()), expected);
    // A folder that does not exist gives an empty list, not an exception.
    EXPECT_TRUE(FilesOfFolder(SystemFileSystem(), folder / "fehlt/").empty());
}

}  // namespace
}  // namespace velloran
