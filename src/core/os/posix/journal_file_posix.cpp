#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/os/journal_file.h"

namespace velloran::os {

namespace {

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

private:
    int fd_;
    std::string newIn_;
};

}  // namespace

std::unique_ptr<JournalFile> OpenJournalFile(const std::string& path, JournalOpening how,
                                             JournalOpenFailure& failure) {
    failure = JournalOpenFailure::CannotOpen;
    if (path.empty() || path.find('\0') != std::string::npos) return nullptr;
    const int flags = how == JournalOpening::CreateNew ? O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW
                                                       : O_WRONLY | O_APPEND;
    const int fd = open(path.c_str(), flags | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST) failure = JournalOpenFailure::Exists;
        return nullptr;
    }
    // An advisory lock: every program of ours asks for it before it writes.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) failure = JournalOpenFailure::InUse;
        close(fd);
        return nullptr;
    }
    failure = JournalOpenFailure::None;
    std::string newIn;
    if (how == JournalOpening::CreateNew) {
        const std::size_t slash = path.rfind('/');
        newIn = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    }
    return std::make_unique<PosixJournalFile>(fd, std::move(newIn));
}

bool ReadJournalFile(const std::string& path, std::string& text) {
    if (path.find('\0') != std::string::npos) return false;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat info {};
    bool whole = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    char buffer[1 << 16];
    while (whole) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) whole = false;
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    return whole;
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
