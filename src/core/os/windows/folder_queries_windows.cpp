/*
 * Answers what a folder is, what it holds and whether its file system keeps file numbers, for
 * WindowsFolder, which passes its own path in. Nothing is remembered between calls: the system is
 * asked anew, so two answers may describe different moments. A folder that cannot be opened gives
 * nullopt or false.
 */
#include "core/os/windows/folder_queries_windows.h"

#include <windows.h>

#include "core/os/folders.h"
#include "core/os/windows/handle.h"
#include "core/os/windows/wide_text.h"

namespace velloran::os::windows {

namespace {

EntryKind KindOfAttributes(DWORD attributes) {
    // Tested first, since a junction or a link to a folder has the directory attribute as well and
    // would otherwise pass for a folder.
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return EntryKind::Link;
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return EntryKind::Folder;
    return EntryKind::File;
}

// The folder itself, opened for its attributes only, letting others do
// anything with it meanwhile.
HANDLE OpenForInformation(const std::wstring& path) {
    // CreateFileW opens folders only with FILE_FLAG_BACKUP_SEMANTICS. As
    // FILE_FLAG_OPEN_REPARSE_POINT is not given, a link is followed and the handle is its
    // target's.
    return CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

}  // namespace

std::optional<EntryIdentity> IdentityOf(const std::wstring& folder) {
    HANDLE opened = OpenForInformation(folder.empty() ? L"." : folder);
    if (opened == INVALID_HANDLE_VALUE && folder.size() > 1) {
        // Some paths name a folder only without their last separator.
        opened = OpenForInformation(folder.substr(0, folder.size() - 1));
    }
    const Handle handle(opened);
    if (!handle.Valid()) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION information;
    if (!GetFileInformationByHandle(handle.Get(), &information)) return std::nullopt;
    // The cast comes before the shift because a DWORD has only 32 bits. A high half of 1 and a low
    // half of 2 give 4294967298.
    return EntryIdentity{
        information.dwVolumeSerialNumber,
        (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}

// The name handed to visit is a temporary that ends with the call, so a visitor that keeps it must
// copy it.
bool ListEntries(const std::wstring& folder,
                 const std::function<void(std::string_view, EntryKind)>& visit) {
    WIN32_FIND_DATAW found;
    const HANDLE search =
        FindFirstFileExW((folder + L"*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                         nullptr, FIND_FIRST_EX_LARGE_FETCH);
    // The root of an empty drive has not even "." and "..", so finding no file there is an empty
    // listing and no failure.
    if (search == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND;
    do {
        const std::wstring_view name = found.cFileName;
        if (name != L"." && name != L"..") {
            visit(Wtf8FromWide(name), KindOfAttributes(found.dwFileAttributes));
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return true;
}

std::optional<EntryKind> KindOf(const std::wstring& folder, std::string_view name) {
    if (!IsLegalName(name)) return std::nullopt;
    const std::optional<std::wstring> wide = WideFromWtf8(name);
    if (!wide) return std::nullopt;
    // These are the entry's own attributes, so a link is answered as a link even when its target
    // is gone.
    const DWORD attributes = GetFileAttributesW((folder + *wide).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    return KindOfAttributes(attributes);
}

// NTFS and ReFS keep a file's index for as long as it lives; FAT and exFAT
// derive it from the place of the file's entry, which a rename moves.
bool KeepsFileNumbers(const std::wstring& folder) {
    const Handle handle(OpenForInformation(folder.empty() ? L"." : folder));
    if (!handle.Valid()) return false;
    wchar_t name[MAX_PATH + 1] = {};
    // Asking through the folder's handle rather than a drive letter also gives the right file
    // system for a volume mounted in a folder.
    if (!GetVolumeInformationByHandleW(handle.Get(), nullptr, 0, nullptr, nullptr, nullptr, name,
                                       MAX_PATH + 1)) {
        return false;
    }
    const std::wstring_view type = name;
    return type == L"NTFS" || type == L"ReFS";
}

}  // namespace velloran::os::windows
