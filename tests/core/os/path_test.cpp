/*
 * Checks how StripFolder cuts a path in two, using whichever table of cases fits the separator
 * that os::FolderSeparator() reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/os/folders.h"

namespace velloran {
namespace {

TEST(StripFolder, SplitsAtTheLastSeparatorOnly) {
    // In each row folder + name gives path again: the folder keeps its closing separator, and is
    // empty where the path has none.
    struct Case {
        std::string path, folder, name;
    };
    const std::vector<Case> linuxCases = {
        {"/home/anna/Bilder/img001.jpg", "/home/anna/Bilder/", "img001.jpg"},
        {"//server/share/a1.txt", "//server/share/", "a1.txt"},
        {"a1.txt", "", "a1.txt"},
        {"/fotos/", "/fotos/", ""},
        {"C:\\x\\b2.txt", "", "C:\\x\\b2.txt"},  // a backslash is part of a name here
        {"", "", ""},
    };
    // Only the last backslash cuts: "C:\\x/y\\b2.txt" keeps its "/" inside the folder "C:\\x/y\\".
    const std::vector<Case> windowsCases = {
        {"C:\\Bilder\\Urlaub\\img001.jpg", "C:\\Bilder\\Urlaub\\", "img001.jpg"},
        {"C:\\x\\b2.txt", "C:\\x\\", "b2.txt"},
        {"\\\\server\\share\\a1.txt", "\\\\server\\share\\", "a1.txt"},
        {"a1.txt", "", "a1.txt"},
        {"C:\\", "C:\\", ""},                // a drive root
        {"C:/x/b2.txt", "", "C:/x/b2.txt"},  // "/" is part of a name here
        {"C:\\x/y\\b2.txt", "C:\\x/y\\", "b2.txt"},
        {"", "", ""},
    };
    // One run covers one table only, so a changed row needs a run on its own platform.
    for (const Case& c : os::FolderSeparator() == '\\' ? windowsCases : linuxCases) {
        const PathParts parts = StripFolder(c.path);
        EXPECT_EQ(parts.folder, c.folder) << c.path;
        EXPECT_EQ(parts.name, c.name) << c.path;
    }
}

}  // namespace
}  // namespace velloran
