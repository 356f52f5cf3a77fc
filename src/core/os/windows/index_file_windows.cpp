#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/os/stored_files.h"
#include "core/os/windows/handle.h"
#include "core/os/windows/wide_text.h"

namespace velloran::os {

namespace {

// Appends everything that can be read from the file; false on a read
// error, or when it would hold more than `limit` bytes.
bool ReadAll(HANDLE file, std::string& content, std::uint64_t limit, bool& tooLarge) {
    char buffer[1 << 16];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) return false;
        if (got == 0) return true;
        tooLarge = content.size() + got > limit;
        if (tooLarge) return false;
        content.append(buffer, got);
    }
}

class FileOutput : public IndexOutput {
public:
    explicit FileOutput(HANDLE file) : file_(file) {}

    std::size_t Write(std::string_view bytes) override {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const DWORD chunk =
                static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 20));
            DWORD put = 0;
            if (!WriteFile(file_, bytes.data() + done, chunk, &put, nullptr) || put == 0) break;
            done += put;
        }
        return done;
    }

private:
    HANDLE file_;
};

// How many names a fresh temporary file tries before it gives up.
constexpr int kTemporaryTries = 100;

std::wstring WideIndexTemporaryPrefix() {
    return {kIndexTemporaryPrefix.begin(), kIndexTemporaryPrefix.end()};  // ASCII
}

// A fresh file beside the index, under a name that nothing else bears, with
// the index's own attributes. It is removed again unless it was moved into
// place.
class TemporaryFile {
public:
    TemporaryFile(const std::wstring& besides, DWORD attributes) {
        const std::wstring stem = besides.substr(0, besides.find_last_of(L'\\') + 1) +
                                  WideIndexTemporaryPrefix() +
                                  std::to_wstring(GetCurrentProcessId()) + L"-";
        for (int attempt = 1; attempt <= kTemporaryTries; ++attempt) {
            std::wstring path = stem + std::to_wstring(attempt) + L".tmp";
            // CREATE_NEW: never an existing file.
            HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      attributes, nullptr);
            if (file != INVALID_HANDLE_VALUE) {
                file_ = file;
                path_ = std::move(path);
                return;
            }
            if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) {
                return;
            }
        }
    }
    ~TemporaryFile() {
        if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
        if (!path_.empty()) DeleteFileW(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool made() const { return file_ != INVALID_HANDLE_VALUE; }
    HANDLE handle() const { return file_; }

    // Flushes the content to disk and closes the file.
    bool flushAndClose() {
        const bool flushed = FlushFileBuffers(file_) != 0;
        const bool closed = CloseHandle(file_) != 0;
        file_ = INVALID_HANDLE_VALUE;
        return flushed && closed;
    }

    // Puts the file in target's place; afterwards it is no longer ours to remove.
    bool moveOver(const std::wstring& target) {
        if (!MoveFileExW(path_.c_str(), target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return false;
        }
        path_.clear();
        return true;
    }

private:
    HANDLE file_ = INVALID_HANDLE_VALUE;
    std::wstring path_;
};

// The attributes of the new index: those of the old one that describe the
// file rather than its state.
DWORD CarriedAttributes(DWORD old) {
    const DWORD carried = old & (FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN |
                                 FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
    return carried != 0 ? carried : FILE_ATTRIBUTE_NORMAL;
}

// Whether this user may write the index: the read-only attribute, the access
// rights and the folder all have their say. Opening without truncating
// changes nothing.
bool MayWrite(const std::wstring& path) {
    const Handle probe(CreateFileW(path.c_str(), GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return probe.Valid();
}

// A file of the index's attributes at the index's path that may be
// replaced: no folder, not read-only, writable by this user.
bool MayReplace(const std::wstring& path, DWORD attributes) {
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
           (attributes & FILE_ATTRIBUTE_READONLY) == 0 && MayWrite(path);
}

std::optional<IndexStamp> StampOf(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(file, &info)) return std::nullopt;
    const auto join = [](DWORD high, DWORD low) {
        return (static_cast<std::uint64_t>(high) << 32) | low;
    };
    return IndexStamp{info.dwVolumeSerialNumber, join(info.nFileIndexHigh, info.nFileIndexLow),
                      join(info.nFileSizeHigh, info.nFileSizeLow),
                      static_cast<std::int64_t>(join(info.ftLastWriteTime.dwHighDateTime,
                                                     info.ftLastWriteTime.dwLowDateTime))};
}

// Whether the index is still the file it was when it was read.
bool Unchanged(const std::wstring& path, const std::optional<IndexStamp>& asRead) {
    if (!asRead) return true;
    const Handle file(CreateFileW(path.c_str(), 0,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return file.Valid() && StampOf(file.Get()) == asRead;
}

// The wide path, for the system's calls; nullopt when the path cannot name
// a file (no WTF-8, or a zero byte).
std::optional<std::wstring> WidePath(const std::string& path) {
    std::optional<std::wstring> wide = WideFromWtf8(path);
    if (wide && wide->find(L'\0') != std::wstring::npos) return std::nullopt;
    return wide;
}

}  // namespace

// The index's text is what programs on Windows write: the ANSI code page.
std::string NameFromIndex(std::string_view bytes) {
    return Wtf8FromAnsi(bytes);
}

IndexFile ReadIndexFile(const std::string& path) {
    const std::optional<std::wstring> wide = WidePath(path);
    if (!wide) throw CannotOpenFileError(path);
    // Others may read meanwhile, but nobody may write.
    Handle file(CreateFileW(wide->c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    // A device or a pipe under the index's name is no index.
    if (!file.Valid() || GetFileType(file.Get()) != FILE_TYPE_DISK) throw CannotOpenFileError(path);
    const std::optional<IndexStamp> stamp = StampOf(file.Get());
    if (!stamp) throw CannotOpenFileError(path);
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file.Get(), &size) && static_cast<std::uint64_t>(size.QuadPart) > kLargestIndex) {
        throw IndexTooLarge(path);
    }
    IndexFile index{{}, *stamp};
    bool tooLarge = false;
    if (!ReadAll(file.Get(), index.text, kLargestIndex, tooLarge)) {
        if (tooLarge) throw IndexTooLarge(path);
        throw CannotOpenFileError(path);
    }
    return index;
}

bool MayReplaceIndexFile(const std::string& path) {
    const std::optional<std::wstring> wide = WidePath(path);
    return wide && MayReplace(*wide, GetFileAttributesW(wide->c_str()));
}

void ReplaceIndexFile(const std::string& path, std::string_view content,
                      const std::optional<IndexStamp>& asRead, const IndexOutputWrapper& wrap) {
    const std::optional<std::wstring> wide = WidePath(path);
    if (!wide) throw CannotCreateFileError(path);
    const DWORD attributes = GetFileAttributesW(wide->c_str());
    if (!MayReplace(*wide, attributes)) throw CannotCreateFileError(path);
    TemporaryFile temporary(*wide, CarriedAttributes(attributes));
    if (!temporary.made()) throw CannotCreateFileError(path);

    FileOutput file(temporary.handle());
    const std::unique_ptr<IndexOutput> wrapped = wrap ? wrap(file) : nullptr;
    IndexOutput& output = wrapped ? *wrapped : file;
    if (output.Write(content) != content.size()) throw ShortWriteError();
    if (!temporary.flushAndClose()) throw ShortWriteError();
    // Another program's change since the index was read would be lost.
    if (!Unchanged(*wide, asRead) || !temporary.moveOver(*wide)) throw CannotCreateFileError(path);
}

}  // namespace velloran::os
