#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/os/folders.h"
#include "core/os/stored_files.h"

namespace velloran::os {

namespace {

// Appends everything that can be read from fd; false on a read error, or
// when it would hold more than `limit` bytes.
bool ReadAll(int fd, std::string& content, std::uint64_t limit, bool& tooLarge) {
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got == 0) return true;
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        tooLarge = content.size() + static_cast<std::size_t>(got) > limit;
        if (tooLarge) return false;
        content.append(buffer, static_cast<std::size_t>(got));
    }
}

class FileOutput : public IndexOutput {
public:
    explicit FileOutput(int fd) : fd_(fd) {}

    std::size_t Write(std::string_view bytes) override {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t put = write(fd_, bytes.data() + done, bytes.size() - done);
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) break;
            done += static_cast<std::size_t>(put);
        }
        return done;
    }

private:
    int fd_;
};

// A fresh file beside the index, under a name that nothing else bears. It is
// removed again unless it was moved into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& besides) {
        std::string pattern =
            StripFolder(besides).folder + std::string(kIndexTemporaryPrefix) + "XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        fd_ = mkostemp(name.data(), O_CLOEXEC);  // O_EXCL: never an existing file
        if (fd_ >= 0) path_ = name.data();
    }
    ~TemporaryFile() {
        if (fd_ >= 0) close(fd_);
        if (!path_.empty()) unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool Made() const { return fd_ >= 0; }
    int Fd() const { return fd_; }

    // Flushes the content to disk and closes the file.
    bool FlushAndClose() {
        const bool flushed = fsync(fd_) == 0;
        const bool closed = close(fd_) == 0;
        fd_ = -1;
        return flushed && closed;
    }

    // Puts the file in target's place; afterwards it is no longer ours to remove.
    bool MoveOver(const std::string& target) {
        if (rename(path_.c_str(), target.c_str()) != 0) return false;
        path_.clear();
        return true;
    }

private:
    int fd_ = -1;
    std::string path_;
};

// The file that a rewrite of path replaces: the one a link names, or path.
std::string ReplaceTarget(const std::string& path) {
    std::unique_ptr<char, decltype(&free)> resolved(realpath(path.c_str(), nullptr), &free);
    return resolved ? std::string(resolved.get()) : path;
}

// What a file system without owners or permission bits answers when asked
// to set them (FAT and exFAT through FUSE: ENOSYS), and what anyone but a
// privileged user is told when handing a file to another owner.
bool WithoutOwnersOrBits(int error) {
    return error == EPERM || error == ENOSYS || error == ENOTSUP;
}

// Owner and permission bits of the old index onto the new one, where the
// file system keeps them. The owner can only be handed on by a privileged
// user; for anyone else the file is already theirs.
bool TakeOverAccess(int fd, const struct stat& old) {
    if (fchown(fd, old.st_uid, old.st_gid) != 0 && !WithoutOwnersOrBits(errno)) return false;
    return fchmod(fd, old.st_mode & 07777) == 0 || WithoutOwnersOrBits(errno);
}

void FsyncFolder(const std::string& path) {
    const std::string folder = StripFolder(path).folder;
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

IndexStamp StampOf(const struct stat& info) {
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::uint64_t>(info.st_size),
            static_cast<std::int64_t>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec};
}

// The folder may allow a new file to be renamed over a read-only index;
// the index's own write permission decides. An index that no one may write
// is read-only as the cache's own system marks it, and that binds root too,
// who may write anything else.
bool MayWrite(const std::string& target, struct stat& old) {
    return stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode) && (old.st_mode & 0222) != 0 &&
           faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
}

// Whether a new file may be made in the index's folder and renamed there.
bool MayWriteFolderOf(const std::string& target) {
    const std::string folder = StripFolder(target).folder;
    return faccessat(AT_FDCWD, folder.empty() ? "." : folder.c_str(), W_OK | X_OK, AT_EACCESS) ==
           0;
}

// Whether the index is still the file it was when it was read.
bool Unchanged(const std::string& target, const std::optional<IndexStamp>& asRead) {
    if (!asRead) return true;
    struct stat now {};
    return stat(target.c_str(), &now) == 0 && StampOf(now) == *asRead;
}

}  // namespace

std::string NameFromIndex(std::string_view bytes) {
    return std::string(bytes);
}

IndexFile ReadIndexFile(const std::string& path) {
    if (path.find('\0') != std::string::npos) throw CannotOpenFileError(path);
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw CannotOpenFileError(path);
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        throw CannotOpenFileError(path);
    }
    if (static_cast<std::uint64_t>(info.st_size) > kLargestIndex) {
        close(fd);
        throw IndexTooLarge(path);
    }
    IndexFile index{{}, StampOf(info)};
    // One buffer of the right size: fresh memory costs a fault per page.
    index.text.reserve(static_cast<std::size_t>(info.st_size));
    bool tooLarge = false;
    const bool complete = ReadAll(fd, index.text, kLargestIndex, tooLarge);
    close(fd);
    if (tooLarge) throw IndexTooLarge(path);
    if (!complete) throw CannotOpenFileError(path);
    return index;
}

bool MayReplaceIndexFile(const std::string& path) {
    if (path.find('\0') != std::string::npos) return false;
    const std::string target = ReplaceTarget(path);
    struct stat old {};
    return MayWrite(target, old) && MayWriteFolderOf(target);
}

void ReplaceIndexFile(const std::string& path, std::string_view content,
                      const std::optional<IndexStamp>& asRead, const IndexOutputWrapper& wrap) {
    if (path.find('\0') != std::string::npos) throw CannotCreateFileError(path);
    const std::string target = ReplaceTarget(path);
    struct stat old {};
    if (!MayWrite(target, old)) throw CannotCreateFileError(path);
    TemporaryFile temporary(target);
    if (!temporary.Made() || !TakeOverAccess(temporary.Fd(), old)) throw CannotCreateFileError(path);

    FileOutput file(temporary.Fd());
    const std::unique_ptr<IndexOutput> wrapped = wrap ? wrap(file) : nullptr;
    IndexOutput& output = wrapped ? *wrapped : file;
    if (output.Write(content) != content.size()) throw ShortWriteError();
    if (!temporary.FlushAndClose()) throw ShortWriteError();
    // Another program's change since the index was read would be lost.
    if (!Unchanged(target, asRead) || !temporary.MoveOver(target)) throw CannotCreateFileError(path);
    FsyncFolder(target);
}

}  // namespace velloran::os
