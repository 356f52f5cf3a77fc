#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/os/file_system.h"
#include "core/os/folders.h"
#include "core/os/windows/folder_queries_windows.h"
#include "core/os/windows/handle.h"
#include "core/os/windows/wide_text.h"

// Windows: names are WTF-8 inside the program and UTF-16 for the system's
// wide calls.
namespace velloran {

namespace {

// "/" separates folders for the system too, and ":" starts a drive or a
// stream: a name holding either would lead out of its folder. A file's own
// name holding one is refused as well, or its new name would land elsewhere.
bool IsBareName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("\\/:") == std::string::npos && name.find('\0') == std::string::npos;
}

SystemError LastError() {
    return static_cast<SystemError>(GetLastError());
}

// The system has no handle to resolve names against, so the folder is held
// by its path.
class WindowsFolder : public FolderHandle {
public:
    explicit WindowsFolder(std::wstring folder) : folder_(std::move(folder)) {}

    RenameAnswer Rename(std::string_view from, FolderHandle& into, std::string_view to) override {
        const std::optional<std::wstring> source = PathOf(from);
        const std::optional<std::wstring> target = Other(into).PathOf(to);
        if (!source || !target) return {RenameStatus::Refused, ERROR_INVALID_NAME};
        // The system's move "succeeds" in giving a file its own name in other
        // letters, and may keep the old ones (Wine does). Such a name is
        // answered as taken, as a file system that ignores case answers it
        // on Linux: the run then takes the file through a temporary name.
        if (&into == this && from != to &&
            SameLettersButForCase(NameIn(*source), NameIn(*target))) {
            return {RenameStatus::Refused, ERROR_ALREADY_EXISTS};
        }
        // Without MOVEFILE_REPLACE_EXISTING the call fails when any file or
        // folder bears the new name, letter case aside.
        if (MoveFileExW(source->c_str(), target->c_str(), 0) != 0) return {RenameStatus::Done};
        return {RenameStatus::Refused, LastError()};
    }

    RenameAnswer Link(std::string_view from, FolderHandle& into, std::string_view to) override {
        const std::optional<std::wstring> source = PathOf(from);
        const std::optional<std::wstring> target = Other(into).PathOf(to);
        if (!source || !target) return {RenameStatus::Refused, ERROR_INVALID_NAME};
        if (CreateHardLinkW(target->c_str(), source->c_str(), nullptr) != 0) {
            return {RenameStatus::Done};
        }
        const SystemError error = LastError();
        const bool unsupported = error == ERROR_INVALID_FUNCTION || error == ERROR_NOT_SUPPORTED;
        return {unsupported ? RenameStatus::Unsupported : RenameStatus::Refused, error};
    }

    // The system's move never replaces without being asked to, on every
    // file system: a claim is never needed.
    RenameAnswer Claim(std::string_view, FileIdentity&) override {
        return {RenameStatus::Unsupported, ERROR_NOT_SUPPORTED};
    }
    SystemError RenameOverClaim(std::string_view, FolderHandle&, std::string_view) override {
        return ERROR_NOT_SUPPORTED;
    }

    SystemError Remove(std::string_view name) override {
        const std::optional<std::wstring> path = PathOf(name);
        if (!path) return ERROR_INVALID_NAME;
        return DeleteFileW(path->c_str()) != 0 ? kNoError : LastError();
    }

    bool Identify(std::string_view name, FileIdentity& identity) override {
        const std::optional<std::wstring> path = PathOf(name);
        if (!path) return false;
        // No access asked for: only the attributes are read, whoever holds
        // the file open.
        const os::Handle file(CreateFileW(
            path->c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        BY_HANDLE_FILE_INFORMATION info;
        if (!file.Valid() || !GetFileInformationByHandle(file.Get(), &info)) return false;
        const auto join = [](DWORD high, DWORD low) {
            return (static_cast<std::uint64_t>(high) << 32) | low;
        };
        identity.volume = info.dwVolumeSerialNumber;
        identity.file = join(info.nFileIndexHigh, info.nFileIndexLow);
        identity.emptyFile = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
                             info.nFileSizeHigh == 0 && info.nFileSizeLow == 0;
        identity.size = join(info.nFileSizeHigh, info.nFileSizeLow);
        identity.modified = static_cast<std::int64_t>(
            join(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime));
        return true;
    }

    bool HoldsFile(std::string_view name) override {
        const std::optional<std::wstring> path = PathOf(name);
        if (!path) return false;
        const DWORD attributes = GetFileAttributesW(path->c_str());
        return attributes != INVALID_FILE_ATTRIBUTES &&
               (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    }

    std::optional<EntryIdentity> Identity() override { return os::windows::IdentityOf(folder_); }
    bool ListEntries(const std::function<void(std::string_view, EntryKind)>& visit) override {
        return os::windows::ListEntries(folder_, visit);
    }
    std::optional<EntryKind> KindOf(std::string_view name) override {
        return os::windows::KindOf(folder_, name);
    }
    // Windows matches names regardless of letter case.
    bool IgnoresCase() override { return true; }
    bool KeepsFileNumbers() override { return os::windows::KeepsFileNumbers(folder_); }
    // The volume's serial number, which a file's identity holds as well.
    std::optional<std::uint64_t> VolumeIdentity() override {
        const std::optional<EntryIdentity> identity = Identity();
        if (!identity) return std::nullopt;
        return identity->volume;
    }

private:
    // The folder to rename into: one that OpenFolder made, as every folder
    // of a run is.
    static WindowsFolder& Other(FolderHandle& into) { return static_cast<WindowsFolder&>(into); }

    // The wide path of a bare name of the folder; nullopt when the name is
    // not bare, or no WTF-8.
    std::optional<std::wstring> PathOf(std::string_view name) const {
        if (!IsBareName(name)) return std::nullopt;
        std::optional<std::wstring> wide = os::WideFromWtf8(name);
        if (wide) wide->insert(0, folder_);
        return wide;
    }

    std::wstring_view NameIn(const std::wstring& path) const {
        return std::wstring_view(path).substr(folder_.size());
    }

    // Whether the system's own comparison of names, the one its file
    // systems use, finds the two the same letter case aside.
    static bool SameLettersButForCase(std::wstring_view a, std::wstring_view b) {
        return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                    static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
    }

    std::wstring folder_;  // ends in "\", or empty for the current folder
};

}  // namespace

namespace os {

std::unique_ptr<FolderHandle> OpenFolder(const std::string& folder) {
    const std::optional<std::wstring> wide = WideFromWtf8(folder);
    if (!wide || wide->find(L'\0') != std::wstring::npos) return nullptr;
    const DWORD attributes = GetFileAttributesW(wide->empty() ? L"." : wide->c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return nullptr;
    }
    return std::make_unique<WindowsFolder>(*wide);
}

}  // namespace os

}  // namespace velloran
