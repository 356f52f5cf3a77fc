#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/os/file_system.h"
#include "core/os/posix/folder_queries_posix.h"
#include "core/os/system_folder.h"

namespace velloran {

namespace {

bool IsBareName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// A bare name with the zero byte that the system calls want, kept on the
// stack: no name of a folder is longer than NAME_MAX bytes.
class CName {
public:
    explicit CName(std::string_view name) : valid_(IsBareName(name) && name.size() <= NAME_MAX) {
        if (!valid_) return;
        name.copy(text_, name.size());
        text_[name.size()] = '\0';
    }
    bool Valid() const { return valid_; }
    const char* CStr() const { return text_; }

private:
    bool valid_;
    char text_[NAME_MAX + 1];
};

// A folder held by a descriptor that only names it (O_PATH): the *at calls
// resolve every name relative to it.
class PosixFolder : public FolderHandle {
public:
    explicit PosixFolder(int fd) : fd_(fd) {}
    ~PosixFolder() override { close(fd_); }
    PosixFolder(const PosixFolder&) = delete;
    PosixFolder& operator=(const PosixFolder&) = delete;

    RenameAnswer Rename(std::string_view from, std::string_view to) override {
        const CName source(from);
        const CName target(to);
        if (!source.Valid() || !target.Valid()) return {RenameStatus::Refused, EINVAL};
        if (renameat2(fd_, source.CStr(), fd_, target.CStr(), RENAME_NOREPLACE) == 0) {
            return {RenameStatus::Done};
        }
        // Some file systems (older network and FUSE ones) do not know the flag.
        if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP) {
            return {RenameStatus::NoReplaceUnsupported, errno};
        }
        return {RenameStatus::Refused, errno};
    }

    SystemError Link(std::string_view from, std::string_view to) override {
        const CName source(from);
        const CName target(to);
        if (!source.Valid() || !target.Valid()) return EINVAL;
        return linkat(fd_, source.CStr(), fd_, target.CStr(), 0) == 0 ? kNoError : errno;
    }

    SystemError Remove(std::string_view name) override {
        const CName file(name);
        if (!file.Valid()) return EINVAL;
        return unlinkat(fd_, file.CStr(), 0) == 0 ? kNoError : errno;
    }

    bool HoldsFile(std::string_view name) override {
        const CName file(name);
        struct stat info {};
        return file.Valid() && fstatat(fd_, file.CStr(), &info, 0) == 0 && S_ISREG(info.st_mode);
    }

    std::optional<EntryIdentity> Identity() override { return os::posix::IdentityOf(fd_); }
    bool ListEntries(const std::function<void(std::string_view, EntryKind)>& visit) override {
        return os::posix::ListEntries(fd_, visit);
    }
    std::optional<EntryKind> KindOf(std::string_view name) override {
        return os::posix::KindOf(fd_, name);
    }
    bool IgnoresCase() override { return os::posix::IgnoresCase(fd_); }

    std::optional<EntryIdentity> IdentityOf(std::string_view name) override {
        const CName entry(name);
        struct stat info {};
        if (!entry.Valid() || fstatat(fd_, entry.CStr(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            return std::nullopt;
        }
        return EntryIdentity{static_cast<std::uint64_t>(info.st_dev),
                             static_cast<std::uint64_t>(info.st_ino)};
    }

private:
    int fd_;
};

}  // namespace

namespace os {

std::unique_ptr<FolderHandle> OpenFolder(const std::string& folder) {
    if (folder.find('\0') != std::string::npos) return nullptr;
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    return std::make_unique<PosixFolder>(fd);
}

}  // namespace os

}  // namespace velloran
