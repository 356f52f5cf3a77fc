#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/os/file_system.h"
#include "core/os/system_folder.h"
#include "core/os/windows/folder_queries_windows.h"

// Windows: paths are 8-bit strings in the system code page, handed to the
// "A" calls as they stand.
namespace velloran {

namespace {

// "/" separates folders for the system too, and ":" starts a drive or a
// stream: a name holding either would lead out of its folder. A file's own
// name holding one is refused as well, or its new name would land elsewhere.
bool IsBareName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("\\/:") == std::string::npos && name.find('\0') == std::string::npos;
}

// The system has no handle to resolve names against, so the folder is held
// by its path.
class WindowsFolder : public FolderHandle {
public:
    explicit WindowsFolder(std::string folder) : folder_(std::move(folder)) {}

    RenameAnswer Rename(std::string_view from, std::string_view to) override {
        if (!IsBareName(from) || !IsBareName(to)) {
            return {RenameStatus::Refused, ERROR_INVALID_NAME};
        }
        // Without MOVEFILE_REPLACE_EXISTING the call fails when any file or
        // folder bears the new name, letter case aside.
        if (MoveFileExA(PathOf(from).c_str(), PathOf(to).c_str(), 0) != 0) {
            return {RenameStatus::Done};
        }
        return {RenameStatus::Refused, static_cast<SystemError>(GetLastError())};
    }

    SystemError Link(std::string_view from, std::string_view to) override {
        if (!IsBareName(from) || !IsBareName(to)) return ERROR_INVALID_NAME;
        return CreateHardLinkA(PathOf(to).c_str(), PathOf(from).c_str(), nullptr) != 0
                   ? kNoError
                   : static_cast<SystemError>(GetLastError());
    }

    SystemError Remove(std::string_view name) override {
        if (!IsBareName(name)) return ERROR_INVALID_NAME;
        return DeleteFileA(PathOf(name).c_str()) != 0 ? kNoError
                                                      : static_cast<SystemError>(GetLastError());
    }

    bool HoldsFile(std::string_view name) override {
        if (!IsBareName(name)) return false;
        const DWORD attributes = GetFileAttributesA(PathOf(name).c_str());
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

    std::optional<EntryIdentity> IdentityOf(std::string_view name) override {
        if (!IsBareName(name)) return std::nullopt;
        // Opened for its attributes only, letting others do anything with it.
        const HANDLE entry = CreateFileA(
            PathOf(name).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT,
            nullptr);
        if (entry == INVALID_HANDLE_VALUE) return std::nullopt;
        BY_HANDLE_FILE_INFORMATION information;
        const bool known = GetFileInformationByHandle(entry, &information) != 0;
        CloseHandle(entry);
        if (!known) return std::nullopt;
        return EntryIdentity{information.dwVolumeSerialNumber,
                             (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) |
                                 information.nFileIndexLow};
    }

private:
    std::string PathOf(std::string_view name) const { return folder_ + std::string(name); }

    std::string folder_;  // ends in "\", or empty for the current folder
};

}  // namespace

namespace os {

std::unique_ptr<FolderHandle> OpenFolder(const std::string& folder) {
    if (folder.find('\0') != std::string::npos) return nullptr;
    const DWORD attributes = GetFileAttributesA(folder.empty() ? "." : folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return nullptr;
    }
    return std::make_unique<WindowsFolder>(folder);
}

}  // namespace os

}  // namespace velloran
