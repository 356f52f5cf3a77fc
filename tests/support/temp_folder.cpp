/*
 * Gives a test a scratch folder for the life of one object: the constructor makes it and the
 * destructor removes it. Helpers that take a name build the full path with operator/ and leave the
 * system's part to test_platform.h. A failed ASSERT_TRUE in the Add helpers returns from that
 * helper only; the calling test runs on.
 */
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/os/folders.h"
#include "support/test_platform.h"

namespace velloran::test {

TempFolder::TempFolder() : path_(MakeTemporaryFolder()) {}

TempFolder::~TempFolder() {
    RemoveTree(path_);
}

std::string TempFolder::operator/(const std::string& name) const {
    std::string path = path_ + name;
    // Starts behind path_, so only the name's own slashes change: with a backslash as separator,
    // "a/b.jpg" becomes "a\b.jpg".
    std::replace(path.begin() + static_cast<std::ptrdiff_t>(path_.size()), path.end(), '/',
                 os::FolderSeparator());
    return path;
}

std::vector<std::string> TempFolder::Paths(const std::vector<std::string>& names) const {
    std::vector<std::string> result;
    result.reserve(names.size());
    for (const std::string& name : names) result.push_back(*this / name);
    return result;
}

void TempFolder::AddFile(const std::string& name, const std::string& content) const {
    ASSERT_TRUE(WriteWholeFile(*this / name, content)) << "cannot create " << name;
}

void TempFolder::AddFolder(const std::string& name) const {
    ASSERT_TRUE(MakeFolder(*this / name)) << "cannot create folder " << name;
}

void TempFolder::AddLink(const std::string& name, const std::string& target) const {
    ASSERT_TRUE(MakeLink(*this / name, target)) << "cannot link " << name;
}

std::string TempFolder::TakeNameOtherwise(const std::string& name) const {
    if (OnLinux()) {
        AddLink(name, "nowhere");
        return name;
    }
    std::string otherCase = name;
    // toupper needs a non-negative value, hence the unsigned cast. "img1.jpg" gives "IMG1.JPG"; a
    // name without lower-case letters would come back unchanged.
    for (char& c : otherCase) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    AddFile(otherCase);
    return otherCase;
}

std::set<std::string> TempFolder::Names() const {
    return NamesIn(path_);
}

std::string TempFolder::Content(const std::string& name) const {
    std::string content;
    EXPECT_TRUE(ReadWholeFile(*this / name, content)) << "cannot read " << name;
    return content;
}

}  // namespace velloran::test
