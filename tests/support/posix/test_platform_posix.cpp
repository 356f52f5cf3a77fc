/*
 * Gives the tests their file and process helpers on POSIX, mostly as thin wrappers over system
 * calls. Failures come back as false, an empty result or a marker value; only MakeTemporaryFolder
 * throws.
 */
#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

#include "support/test_platform.h"

namespace velloran::test {

bool OnLinux() {
    return true;
}

bool OnWindows() {
    return false;
}

bool UnderWine() {
    return false;
}

std::string MakeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/velloran-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so it needs a writable buffer ending in a NUL.
    // The returned "/" lets callers append a file name directly.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return std::string(buffer.data()) + "/";
}

void RemoveTree(const std::string& folder) {
    std::error_code ignored;
    // Folders made read-only by a test must be writable again to be emptied.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        // A folder is visited before the iterator steps into it, so the chmod comes in time to
        // read it. Links are left out because chmod would follow them and change a folder outside
        // the tree.
        if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
            chmod(it->path().c_str(), 0700);
        }
    }
    // The iterator yields only what is inside, not the folder itself.
    chmod(folder.c_str(), 0700);
    std::filesystem::remove_all(folder, ignored);
}

bool WriteWholeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
    return out.good();
}

bool ReadWholeFile(const std::string& path, std::string& content) {
    std::ifstream in(path, std::ios::binary);
    // content keeps its old value when the file cannot be opened.
    if (!in.good()) return false;
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool MakeFolder(const std::string& path) {
    return mkdir(path.c_str(), 0755) == 0;
}

std::set<std::string> NamesIn(const std::string& folder) {
    std::set<std::string> names;
    DIR* dir = opendir(folder.c_str());
    // A folder that cannot be opened gives the same empty set as an empty one.
    if (dir == nullptr) return names;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.insert(name);
    }
    closedir(dir);
    return names;
}

std::string CurrentFolderPath() {
    // Given a null buffer, getcwd allocates one with malloc, hence free as the deleter.
    const std::unique_ptr<char, decltype(&free)> path(getcwd(nullptr, 0), &free);
    return path ? std::string(path.get()) : std::string();
}

bool EnterFolder(const std::string& path) {
    // c_str() would end at an embedded NUL, so "a", NUL, "b" would enter "a"; such a path is
    // refused.
    return path.find('\0') == std::string::npos && chdir(path.c_str()) == 0;
}

bool MakeLink(const std::string& path, const std::string& target) {
    // symlink takes the target first, the reverse of this function's order; the target need not
    // exist.
    return symlink(target.c_str(), path.c_str()) == 0;
}

bool MakeFifo(const std::string& path) {
    return mkfifo(path.c_str(), 0644) == 0;
}

bool IsLink(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool SetPermissions(const std::string& path, unsigned mode) {
    return chmod(path.c_str(), mode) == 0;
}

bool ChangeOwner(const std::string& path, unsigned user, unsigned group) {
    return chown(path.c_str(), user, group) == 0;
}

unsigned PermissionsOf(const std::string& path) {
    struct stat info {};
    // All bits set cannot be a real answer, since the mask below leaves at most 07777.
    if (stat(path.c_str(), &info) != 0) return ~0u;
    return info.st_mode & 07777;
}

bool LimitFileSize(unsigned long bytes) {
    // Lowers the hard limit too, so without privileges the process cannot raise it again; programs
    // started later inherit it.
    const rlimit limit = {bytes, bytes};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

bool SetReadOnlyAttribute(const std::string&, bool) {
    return false;
}

bool SetHiddenAttribute(const std::string&) {
    return false;
}

bool MakeReadOnly(const std::string& path) {
    return chmod(path.c_str(), 0444) == 0;
}

}  // namespace velloran::test
