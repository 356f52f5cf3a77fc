#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/os/stored_files.h"
#include "core/os/windows/file_trust_windows.h"
#include "core/os/windows/handle.h"
#include "core/os/windows/wide_text.h"

namespace velloran::os {

namespace {

// The lock is one byte far beyond any journal's end: Windows locks keep
// other handles from reading the locked bytes, and the journal's own bytes
// must stay readable while it is written.
constexpr DWORD kLockOffsetHigh = 0x7FFFFFFF;

// Returns at once instead of waiting: a lock held elsewhere gives false with ERROR_LOCK_VIOLATION,
// which both callers tell apart from other failures. Locking past the end of a file is allowed and
// does not make it grow.
bool Lock(HANDLE file, bool exclusive) {
    OVERLAPPED place{};
    place.OffsetHigh = kLockOffsetHigh;
    const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    return LockFileEx(file, flags, 0, 1, 0, &place) != 0;
}

// The wide path of a journal; none for bytes no file can be named by.
std::optional<std::wstring> WidePath(const std::string& path) {
    std::optional<std::wstring> wide = WideFromWtf8(path);
    // A NUL inside the name would end it early at c_str(), and another file would be opened.
    if (!wide || wide->empty() || wide->find(L'\0') != std::wstring::npos) return std::nullopt;
    return wide;
}

// Others may read, write (after taking the lock) and remove the file.
constexpr DWORD kSharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Raises what CheckJournalFile raises for the open file.
void CheckOpenJournal(HANDLE file, const std::string& path) {
    if (GetFileType(file) != FILE_TYPE_DISK || KindOf(file) == FileKind::Folder) {
        throw NotAJournalError(path, KindOf(file));
    }
    if (auto distrust = DistrustOf(file, path)) throw UntrustedJournalError(*distrust);
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file, &size) && static_cast<std::uint64_t>(size.QuadPart) > kLargestJournal) {
        throw TooLargeError(CoreText::JournalTooLarge, path, std::string(kLargestJournalText));
    }
}

// A file is opened without the flag that folders need, so a folder in a
// journal's place cannot be opened: it is named as what it is.
void RefuseFolder(const std::wstring& wide, const std::string& path) {
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        throw NotAJournalError(path, FileKind::Folder);
    }
}

HANDLE OpenToRead(const std::wstring& wide) {
    return CreateFileW(wide.c_str(), GENERIC_READ, kSharing, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A journal just made that is not to be trusted goes again.
void RemoveOnClose(HANDLE file) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

class WindowsJournalFile : public JournalFile {
public:
    explicit WindowsJournalFile(HANDLE file) : file_(file) {}
    ~WindowsJournalFile() override { CloseHandle(file_); }
    WindowsJournalFile(const WindowsJournalFile&) = delete;
    WindowsJournalFile& operator=(const WindowsJournalFile&) = delete;

    bool Append(std::string_view bytes) override {
        // Always after the last byte, also after a cut.
        if (!SetFilePointerEx(file_, LARGE_INTEGER{}, nullptr, FILE_END)) return false;
        while (!bytes.empty()) {
            // Chunks of at most 1 MiB keep the count within a DWORD, whatever the size of the
            // view.
            const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
            DWORD put = 0;
            // A write of zero bytes counts as a failure, since the loop would otherwise never end.
            // After false, some of the bytes may already stand in the file.
            if (!WriteFile(file_, bytes.data(), chunk, &put, nullptr) || put == 0) return false;
            bytes.remove_prefix(put);
        }
        return true;
    }

    bool Sync() override { return FlushFileBuffers(file_) != 0; }

    bool CutTo(std::uint64_t length) override {
        // Sets the end through the handle without moving the file pointer, which is why Append
        // seeks to the end first.
        FILE_END_OF_FILE_INFO end{};
        end.EndOfFile.QuadPart = static_cast<LONGLONG>(length);
        return SetFileInformationByHandle(file_, FileEndOfFileInfo, &end, sizeof end) != 0;
    }

    // The room goes with the file's allocation, which may exceed its end.
    SystemError Reserve(std::uint64_t bytes) override {
        LARGE_INTEGER size{};
        if (!GetFileSizeEx(file_, &size)) return static_cast<SystemError>(GetLastError());
        FILE_ALLOCATION_INFO allocation{};
        allocation.AllocationSize.QuadPart = size.QuadPart + static_cast<LONGLONG>(bytes);
        return SetFileInformationByHandle(file_, FileAllocationInfo, &allocation,
                                          sizeof allocation) != 0
                   ? kNoError
                   : static_cast<SystemError>(GetLastError());
    }

private:
    HANDLE file_;
};

}  // namespace

std::unique_ptr<JournalFile> OpenJournalFile(const std::string& path, JournalOpening how,
                                             JournalOpenFailure& failure) {
    failure = JournalOpenFailure::CannotOpen;
    const std::optional<std::wstring> wide = WidePath(path);
    if (!wide) return nullptr;
    const bool create = how == JournalOpening::CreateNew;
    Handle file(CreateFileW(
        wide->c_str(),
        FILE_WRITE_DATA | FILE_APPEND_DATA | SYNCHRONIZE | READ_CONTROL | (create ? DELETE : 0),
        kSharing, nullptr, create ? CREATE_NEW : OPEN_EXISTING,
        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.Valid()) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) {
            failure = JournalOpenFailure::Exists;
        }
        if (!create) RefuseFolder(*wide, path);
        return nullptr;
    }
    try {
        CheckOpenJournal(file.Get(), path);
    } catch (...) {
        if (create) RemoveOnClose(file.Get());
        throw;
    }
    if (!Lock(file.Get(), true)) {
        if (GetLastError() == ERROR_LOCK_VIOLATION) failure = JournalOpenFailure::InUse;
        return nullptr;
    }
    failure = JournalOpenFailure::None;
    return std::make_unique<WindowsJournalFile>(file.Release());
}

bool ReadJournalFile(const std::string& path, std::string& text) {
    const std::optional<std::wstring> wide = WidePath(path);
    if (!wide) return false;
    const Handle file(OpenToRead(*wide));
    if (!file.Valid()) {
        RefuseFolder(*wide, path);
        return false;
    }
    CheckOpenJournal(file.Get(), path);
    char buffer[1 << 16];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.Get(), buffer, sizeof buffer, &got, nullptr)) return false;
        if (got == 0) return true;
        // It may have grown since it was judged.
        if (text.size() + got > kLargestJournal) {
            throw TooLargeError(CoreText::JournalTooLarge, path, std::string(kLargestJournalText));
        }
        text.append(buffer, got);
    }
}

void CheckJournalFile(const std::string& path) {
    const std::optional<std::wstring> wide = WidePath(path);
    if (!wide) return;
    const Handle file(OpenToRead(*wide));
    if (!file.Valid()) {
        RefuseFolder(*wide, path);
        return;
    }
    CheckOpenJournal(file.Get(), path);
}

bool RemoveJournalFile(const std::string& path) {
    const std::optional<std::wstring> wide = WidePath(path);
    return wide && DeleteFileW(wide->c_str()) != 0;
}

bool JournalFileInUse(const std::string& path) {
    const std::optional<std::wstring> wide = WidePath(path);
    if (!wide) return false;
    const HANDLE file = CreateFileW(wide->c_str(), GENERIC_READ, kSharing, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    // A shared lock is enough to collide with the writer's exclusive one, while two probes at the
    // same time do not take each other for a writer. A file that cannot be opened counts as not in
    // use.
    const bool inUse = !Lock(file, false) && GetLastError() == ERROR_LOCK_VIOLATION;
    CloseHandle(file);
    return inUse;
}

}  // namespace velloran::os
