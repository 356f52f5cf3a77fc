#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <string>

#include "platform/file_system.h"
#include "platform/folder_of.h"

namespace velloran::platform {

namespace {

bool IsBareName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find(FolderSeparator()) == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// For file systems that refuse RENAME_NOREPLACE: link() fails when the new
// name exists, so the name is never taken over; the old name goes only once
// the new one holds the file.
bool RenameByLink(const char* from, const char* to) {
    if (link(from, to) != 0) return false;
    if (unlink(from) != 0) {
        unlink(to);
        return false;
    }
    return true;
}

}  // namespace

char FolderSeparator() {
    return '/';
}

bool FilePresent(const std::string& path) {
    if (path.find('\0') != std::string::npos) return false;
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool RenameOnDisk(const std::string& oldPath, const std::string& newName) noexcept {
    if (oldPath.empty() || oldPath.find('\0') != std::string::npos || !IsBareName(newName)) {
        return false;
    }
    try {
        const std::string newPath = FolderOf(oldPath) + newName;
        if (renameat2(AT_FDCWD, oldPath.c_str(), AT_FDCWD, newPath.c_str(), RENAME_NOREPLACE) ==
            0) {
            return true;
        }
        if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP) {
            return RenameByLink(oldPath.c_str(), newPath.c_str());
        }
        return false;
    } catch (...) {  // out of memory for the path: the file keeps its name
        return false;
    }
}

bool ChangeCurrentFolder(const std::string& path) noexcept {
    return path.find('\0') == std::string::npos && chdir(path.c_str()) == 0;
}

std::string DecimalSeparator() {
    const lconv* conventions = std::localeconv();
    if (conventions == nullptr || conventions->decimal_point == nullptr ||
        conventions->decimal_point[0] == '\0') {
        return ".";
    }
    return conventions->decimal_point;
}

}  // namespace velloran::platform
