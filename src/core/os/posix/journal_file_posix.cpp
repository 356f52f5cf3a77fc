#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/errors.h"
#include "core/os/posix/file_trust_posix.h"
#include "core/os/stored_files.h"

namespace velloran::os {

namespace {

// Raises what CheckJournalFile raises for the open file.
void CheckOpenJournal(int fd, const std::string& path) {
    struct stat info {};
    if (fstat(fd, &info) != 0) return;
    if (!S_ISREG(info.st_mode)) throw NotAJournalError(path, KindOf(info.st_mode));
    if (auto distrust = DistrustOf(info, path)) throw UntrustedJournalError(*distrust);
    if (static_cast<std::uint64_t>(info.st_size) > kLargestJournal) {
        throw TooLargeError(CoreText::JournalTooLarge, path, std::string(kLargestJournalText));
    }
}

// Opens without waiting for a pipe's other end, and without taking a
// terminal as the program's own; -1 when it cannot.
int OpenAtOnce(const std::string& path, int flags) {
    if (path.empty() || path.find('\0') != std::string::npos) {
        errno = ENOENT;
        return -1;
    }
    return open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
}

// The file descriptor, closed when it goes.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() {
        if (fd_ >= 0) close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Fd() const { return fd_; }
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// A journal just made that is not to be trusted (a file system that gives
// its files to another user, or lets everyone write them) goes again,
// unless another file took its name meanwhile.
void RemoveIfStill(int fd, const std::string& path) {
    struct stat made {}, named {};
    if (fstat(fd, &made) == 0 && lstat(path.c_str(), &named) == 0 &&
        made.st_dev == named.st_dev && made.st_ino == named.st_ino) {
        unlink(path.c_str());
    }
}

class PosixJournalFile : public JournalFile {
public:
    // newIn: the folder of a file just made, whose entry for it has to reach
    // the disk with the first sync; empty for a file that was there.
    PosixJournalFile(int fd, std::string newIn) : fd_(fd), newIn_(std::move(newIn)) {}
    ~PosixJournalFile() override { close(fd_); }
    PosixJournalFile(const PosixJournalFile&) = delete;
    PosixJournalFile& operator=(const PosixJournalFile&) = delete;

    bool Append(std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t put = write(fd_, bytes.data(), bytes.size());
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(put));
        }
        return true;
    }

    // The data and the file's size; its times are not needed to read it
    // back. A new file's name goes to the disk once, with its folder.
    bool Sync() override {
        if (fdatasync(fd_) != 0) return false;
        if (newIn_.empty()) return true;
        const int folder = open(newIn_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool synced = folder >= 0 && fsync(folder) == 0;
        if (folder >= 0) close(folder);
        if (synced) newIn_.clear();
        return synced;
    }

    bool CutTo(std::uint64_t length) override {
        return ftruncate(fd_, static_cast<off_t>(length)) == 0;
    }

    SystemError Reserve(std::uint64_t bytes) override {
        struct stat info {};
        if (fstat(fd_, &info) != 0) return errno;
        return fallocate(fd_, FALLOC_FL_KEEP_SIZE, info.st_size, static_cast<off_t>(bytes)) == 0
                   ? kNoError
                   : errno;
    }

private:
    int fd_;
    std::string newIn_;
};

}  // namespace

std::unique_ptr<JournalFile> OpenJournalFile(const std::string& path, JournalOpening how,
                                             JournalOpenFailure& failure) {
    failure = JournalOpenFailure::CannotOpen;
    const bool create = how == JournalOpening::CreateNew;
    OpenFile file(OpenAtOnce(path, O_WRONLY | O_APPEND |
                                       (create ? O_CREAT | O_EXCL | O_NOFOLLOW : 0)));
    if (file.Fd() < 0) {
        if (errno == EEXIST) failure = JournalOpenFailure::Exists;
        // A pipe that nobody reads (ENXIO) or a folder (EISDIR): say what it is.
        struct stat info {};
        if (!create && stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
            throw NotAJournalError(path, KindOf(info.st_mode));
        }
        return nullptr;
    }
    if (create) {
        try {
            CheckOpenJournal(file.Fd(), path);
        } catch (...) {
            RemoveIfStill(file.Fd(), path);
            throw;
        }
    } else {
        CheckOpenJournal(file.Fd(), path);
    }
    // Writes wait for the disk as usual.
    fcntl(file.Fd(), F_SETFL, O_APPEND);
    // An advisory lock: every program of ours asks for it before it writes.
    if (flock(file.Fd(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) failure = JournalOpenFailure::InUse;
        return nullptr;
    }
    failure = JournalOpenFailure::None;
    std::string newIn;
    if (create) {
        const std::size_t slash = path.rfind('/');
        newIn = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    }
    return std::make_unique<PosixJournalFile>(file.Release(), std::move(newIn));
}

bool ReadJournalFile(const std::string& path, std::string& text) {
    const OpenFile file(OpenAtOnce(path, O_RDONLY));
    if (file.Fd() < 0) return false;
    CheckOpenJournal(file.Fd(), path);
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = read(file.Fd(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        // It may have grown since it was judged.
        if (text.size() + static_cast<std::size_t>(got) > kLargestJournal) {
            throw TooLargeError(CoreText::JournalTooLarge, path, std::string(kLargestJournalText));
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

void CheckJournalFile(const std::string& path) {
    const OpenFile file(OpenAtOnce(path, O_RDONLY));
    if (file.Fd() >= 0) CheckOpenJournal(file.Fd(), path);
}

bool RemoveJournalFile(const std::string& path) {
    return path.find('\0') == std::string::npos && unlink(path.c_str()) == 0;
}

bool JournalFileInUse(const std::string& path) {
    if (path.find('\0') != std::string::npos) return false;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    const bool inUse = flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(fd);
    return inUse;
}

}  // namespace velloran::os
