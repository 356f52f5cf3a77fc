#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/os/file_system.h"
#include "core/os/folders.h"
#include "core/os/posix/folder_queries_posix.h"

namespace velloran {

namespace {

bool IsBareName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// A bare name with the zero byte that the system calls want, kept on the
// stack. How long a name may be is the file system's to say: FAT, exFAT and
// NTFS allow 255 characters, which UTF-8 writes in up to 765 bytes. Only a
// name that no path may hold (PATH_MAX bytes with its zero) is refused
// here, as the system would refuse it.
class CName {
public:
    explicit CName(std::string_view name)
        : error_(!IsBareName(name)             ? EINVAL
                 : name.size() >= sizeof text_ ? ENAMETOOLONG
                                               : 0) {
        if (error_ != 0) return;
        name.copy(text_, name.size());
        text_[name.size()] = '\0';
    }
    // Why the name cannot be handed to the system; 0 when it can.
    SystemError Error() const { return error_; }
    const char* CStr() const { return text_; }

private:
    SystemError error_;
    char text_[PATH_MAX];
};

SystemError FirstError(const CName& a, const CName& b) {
    return a.Error() != 0 ? a.Error() : b.Error();
}

FileIdentity IdentityFromStat(const struct stat& info) {
    FileIdentity identity;
    identity.volume = static_cast<std::uint64_t>(info.st_dev);
    identity.file = static_cast<std::uint64_t>(info.st_ino);
    identity.emptyFile = S_ISREG(info.st_mode) && info.st_size == 0;
    identity.size = static_cast<std::uint64_t>(info.st_size);
    identity.modified =
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return identity;
}

// A folder held by a descriptor that only names it (O_PATH): the *at calls
// resolve every name relative to it.
class PosixFolder : public FolderHandle {
public:
    explicit PosixFolder(int fd) : fd_(fd) {}
    ~PosixFolder() override { close(fd_); }
    PosixFolder(const PosixFolder&) = delete;
    PosixFolder& operator=(const PosixFolder&) = delete;

    RenameAnswer Rename(std::string_view from, FolderHandle& into, std::string_view to) override {
        const CName source(from);
        const CName target(to);
        if (const SystemError error = FirstError(source, target)) {
            return {RenameStatus::Refused, error};
        }
        if (renameat2(fd_, source.CStr(), FdOf(into), target.CStr(), RENAME_NOREPLACE) == 0) {
            return {RenameStatus::Done};
        }
        // Some file systems (older network and FUSE ones) do not know the
        // flag and say EINVAL, as they do to a name they forbid.
        if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP) {
            return {RenameStatus::Unsupported, errno};
        }
        return {RenameStatus::Refused, errno};
    }

    RenameAnswer Link(std::string_view from, FolderHandle& into, std::string_view to) override {
        const CName source(from);
        const CName target(to);
        if (const SystemError error = FirstError(source, target)) {
            return {RenameStatus::Refused, error};
        }
        if (linkat(fd_, source.CStr(), FdOf(into), target.CStr(), 0) == 0) {
            return {RenameStatus::Done};
        }
        // FAT and exFAT through FUSE say EPERM: they have no links.
        if (errno == EPERM || errno == ENOTSUP || errno == ENOSYS) {
            return {RenameStatus::Unsupported, errno};
        }
        return {RenameStatus::Refused, errno};
    }

    RenameAnswer Claim(std::string_view to, FileIdentity& claim) override {
        const CName target(to);
        if (target.Error() != 0) return {RenameStatus::Refused, target.Error()};
        const int fd =
            openat(fd_, target.CStr(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) return {RenameStatus::Refused, errno};
        struct stat info {};
        const bool known = fstat(fd, &info) == 0;
        const SystemError error = known ? 0 : errno;
        // Closed before anything is renamed over it: FUSE keeps a file that
        // is open when it loses its name as a hidden file until it is closed.
        close(fd);
        if (!known) {
            unlinkat(fd_, target.CStr(), 0);
            return {RenameStatus::Refused, error};
        }
        claim = IdentityFromStat(info);
        return {RenameStatus::Done};
    }

    SystemError RenameOverClaim(std::string_view from, FolderHandle& into,
                                std::string_view to) override {
        const CName source(from);
        const CName target(to);
        if (const SystemError error = FirstError(source, target)) return error;
        return renameat(fd_, source.CStr(), FdOf(into), target.CStr()) == 0 ? 0 : errno;
    }

    SystemError Remove(std::string_view name) override {
        const CName file(name);
        if (file.Error() != 0) return file.Error();
        return unlinkat(fd_, file.CStr(), 0) == 0 ? kNoError : errno;
    }

    bool Identify(std::string_view name, FileIdentity& identity) override {
        const CName entry(name);
        struct stat info {};
        if (entry.Error() != 0 || fstatat(fd_, entry.CStr(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            return false;
        }
        identity = IdentityFromStat(info);
        return true;
    }

    bool HoldsFile(std::string_view name) override {
        const CName file(name);
        struct stat info {};
        return file.Error() == 0 && fstatat(fd_, file.CStr(), &info, 0) == 0 &&
               S_ISREG(info.st_mode);
    }

    std::optional<EntryIdentity> Identity() override { return os::posix::IdentityOf(fd_); }
    bool ListEntries(const std::function<void(std::string_view, EntryKind)>& visit) override {
        return os::posix::ListEntries(fd_, visit);
    }
    std::optional<EntryKind> KindOf(std::string_view name) override {
        return os::posix::KindOf(fd_, name);
    }
    bool IgnoresCase() override { return os::posix::IgnoresCase(fd_); }
    bool KeepsFileNumbers() override { return os::posix::KeepsFileNumbers(fd_); }
    std::optional<std::uint64_t> VolumeIdentity() override {
        return os::posix::VolumeIdentity(fd_);
    }

private:
    // The folder to rename into: one that OpenFolder made, as every folder
    // of a run is.
    static int FdOf(FolderHandle& into) { return static_cast<PosixFolder&>(into).fd_; }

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
