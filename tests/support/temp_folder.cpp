#include "temp_folder.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace velloran::testing {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/velloran-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = std::string(buffer.data()) + "/";
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Folders made read-only by a test must be writable again to be removed.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
            chmod(it->path().c_str(), 0700);
        }
    }
    chmod(path_.c_str(), 0700);
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TempFolder::paths(const std::vector<std::string>& names) const {
    std::vector<std::string> result;
    result.reserve(names.size());
    for (const std::string& name : names) result.push_back(path_ + name);
    return result;
}

void TempFolder::addFile(const std::string& name, const std::string& content) const {
    std::ofstream out(path_ + name, std::ios::binary);
    out << content;
    ASSERT_TRUE(out.good()) << "cannot create " << name;
}

void TempFolder::addFolder(const std::string& name) const {
    ASSERT_EQ(mkdir((path_ + name).c_str(), 0755), 0) << "cannot create folder " << name;
}

void TempFolder::addLink(const std::string& name, const std::string& target) const {
    ASSERT_EQ(symlink(target.c_str(), (path_ + name).c_str()), 0) << "cannot link " << name;
}

std::set<std::string> TempFolder::names() const {
    std::set<std::string> result;
    DIR* dir = opendir(path_.c_str());
    if (dir == nullptr) return result;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") result.insert(name);
    }
    closedir(dir);
    return result;
}

std::string TempFolder::content(const std::string& name) const {
    std::ifstream in(path_ + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot read " << name;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace velloran::testing
