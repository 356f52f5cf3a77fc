/*
 * Lists the inodes this process has under inotify watch and looks up the inode of a path, so that
 * the two can be compared to tell whether a path is watched.
 */
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <system_error>

namespace velloran::test {

// The inodes that this process watches for changes (inotify, which Qt's
// file-system watcher uses on Linux), read from /proc/self/fdinfo.
inline std::set<std::uint64_t> WatchedInodes() {
    std::set<std::uint64_t> inodes;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        std::error_code linkError;
        const std::filesystem::path target = std::filesystem::read_symlink(entry.path(), linkError);
        if (linkError || target.string() != "anon_inode:inotify") continue;
        std::ifstream info("/proc/self/fdinfo/" + entry.path().filename().string());
        for (std::string line; std::getline(info, line);) {
            // In a line such as "inotify wd:1 ino:1f sdev:8", the five characters of " ino:" are
            // skipped and the hexadecimal 1f is stored as 31.
            const std::size_t at = line.find(" ino:");
            if (line.rfind("inotify ", 0) != 0 || at == std::string::npos) continue;
            std::istringstream number(line.substr(at + 5));
            std::uint64_t inode = 0;
            number >> std::hex >> inode;
            inodes.insert(inode);
        }
    }
    return inodes;
}

inline std::uint64_t InodeOf(const std::string& path) {
    struct stat info {};
    // A symbolic link gives the inode of its target; 0 means that stat failed.
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

}  // namespace velloran::test
