#include "core/os/windows/folder_queries_windows.h"

#include <windows.h>

#include "core/os/name_rules.h"

namespace velloran::os::windows {

namespace {

EntryKind KindOfAttributes(DWORD attributes) {
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return EntryKind::Link;
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return EntryKind::Folder;
    return EntryKind::File;
}

// The folder itself, opened for its attributes only, letting others do
// anything with it meanwhile.
HANDLE OpenForInformation(const std::string& path) {
    return CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

}  // namespace

std::optional<EntryIdentity> IdentityOf(const std::string& folder) {
    HANDLE handle = OpenForInformation(folder.empty() ? "." : folder);
    if (handle == INVALID_HANDLE_VALUE && folder.size() > 1) {
        // Some paths name a folder only without their last separator.
        handle = OpenForInformation(folder.substr(0, folder.size() - 1));
    }
    if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION information;
    const bool known = GetFileInformationByHandle(handle, &information) != 0;
    CloseHandle(handle);
    if (!known) return std::nullopt;
    return EntryIdentity{
        information.dwVolumeSerialNumber,
        (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}

bool ListEntries(const std::string& folder,
                 const std::function<void(std::string_view, EntryKind)>& visit) {
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND;
    do {
        const std::string_view name = found.cFileName;
        if (name != "." && name != "..") visit(name, KindOfAttributes(found.dwFileAttributes));
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return true;
}

std::optional<EntryKind> KindOf(const std::string& folder, std::string_view name) {
    if (!IsLegalName(name)) return std::nullopt;
    const DWORD attributes = GetFileAttributesA((folder + std::string(name)).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    return KindOfAttributes(attributes);
}

}  // namespace velloran::os::windows
