/*
 * Gives the program its folder operations on Linux by way of directory descriptors. A caller takes
 * the shared file system object, opens a folder from it, and then renames, links, removes or tests
 * bare names through the handle it gets. The handle stays tied to the directory that was opened,
 * even if that directory's path or the process's current folder changes later. Folder operations
 * report failure as null, false or a status.
 */
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <memory>
#include <string>
#include <string_view>

#include "platform/current_folder.h"
#include "platform/file_system.h"
#include "platform/folder_separator.h"
#include "platform/index_file.h"
#include "platform/regional_settings.h"

namespace velloran {

namespace {

// A zero byte has to be ruled out because c_str() would end the name there: "a\0b" would act on
// "a".
bool IsBareName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// A folder held by a descriptor that only names it (O_PATH): the *at calls
// resolve every name relative to it.
class PosixFolder : public FolderHandle {
public:
    explicit PosixFolder(int fd) : fd_(fd) {}
    ~PosixFolder() override { close(fd_); }
    // A copy would close the same descriptor a second time, perhaps after the number had gone to
    // another file.
    PosixFolder(const PosixFolder&) = delete;
    PosixFolder& operator=(const PosixFolder&) = delete;

    RenameStatus Rename(const std::string& from, const std::string& to) override {
        if (!IsBareName(from) || !IsBareName(to)) return RenameStatus::Refused;
        // The kernel checks for the target and renames in one step, so no file created in between
        // can be overwritten.
        if (renameat2(fd_, from.c_str(), fd_, to.c_str(), RENAME_NOREPLACE) == 0) {
            return RenameStatus::Done;
        }
        // Some file systems (older network and FUSE ones) do not know the flag.
        if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP) {
            return RenameStatus::NoReplaceUnsupported;
        }
        return RenameStatus::Refused;
    }

    bool Link(const std::string& from, const std::string& to) override {
        // linkat fails when the new name exists; with flags 0 a symbolic link is itself linked,
        // not its target.
        return IsBareName(from) && IsBareName(to) &&
               linkat(fd_, from.c_str(), fd_, to.c_str(), 0) == 0;
    }

    bool Remove(const std::string& name) override {
        // With flags 0, unlinkat refuses directories.
        return IsBareName(name) && unlinkat(fd_, name.c_str(), 0) == 0;
    }

    bool HoldsFile(const std::string& name) override {
        if (!IsBareName(name)) return false;
        struct stat info {};
        // Flags 0 follow links, so a dangling link yields false.
        return fstatat(fd_, name.c_str(), &info, 0) == 0 && S_ISREG(info.st_mode);
    }

private:
    int fd_;
};

class PosixFileSystem : public FileSystem {
public:
    std::unique_ptr<FolderHandle> OpenFolder(const std::string& folder) override {
        if (folder.find('\0') != std::string::npos) return nullptr;
        const int fd =
            open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return nullptr;
        return std::make_unique<PosixFolder>(fd);
    }

    std::string ReadIndexFile(const std::string& path) override {
        return platform::ReadIndexFile(path);
    }

    void ReplaceIndexFile(const std::string& path, std::string_view content) override {
        platform::ReplaceIndexFile(path, content);
    }
};

}  // namespace

FileSystem& SystemFileSystem() {
    static PosixFileSystem system;
    return system;
}

namespace platform {

char FolderSeparator() {
    return '/';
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
    // Returned as a copy, since later locale calls may overwrite localeconv's storage.
    return conventions->decimal_point;
}

}  // namespace platform

}  // namespace velloran
