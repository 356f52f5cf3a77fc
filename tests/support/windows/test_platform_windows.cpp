/*
 * Does the tests' file, folder and attribute work through the Windows API. Paths are converted
 * from bytes to wide text before each call, and names the system returns are converted back.
 * Failure shows as false or an empty result, except that MakeTemporaryFolder throws and RemoveTree
 * reports nothing. The Linux-only functions touch nothing and return a fixed value.
 */
#include <windows.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "core/os/windows/wide_text.h"
#include "support/test_platform.h"

// Windows: the wide calls, with names in WTF-8 as the core holds them.
namespace velloran::test {

namespace {

// The wide path for the system's calls; a path that is no WTF-8 names
// nothing, so the call fails.
std::wstring Wide(const std::string& path) {
    const std::optional<std::wstring> wide = os::WideFromWtf8(path);
    // Windows allows no < or > in a file name, so no file can be created or opened under this
    // text.
    return wide ? *wide : std::wstring(L"<no WTF-8>");
}

std::string WithSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    return folder;
}

bool IsDotName(const wchar_t* name) {
    return std::wstring(name) == L"." || std::wstring(name) == L"..";
}

}  // namespace

bool OnLinux() {
    return false;
}

bool OnWindows() {
    return true;
}

bool UnderWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    // Wine's ntdll exports this function and the one of Windows does not, so finding the name is
    // enough; it is not called.
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

std::string MakeTemporaryFolder() {
    wchar_t temp[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
    // For a buffer that is too small the call returns the size it needs, so a length above
    // MAX_PATH means temp holds no path.
    if (length == 0 || length > MAX_PATH) throw std::runtime_error("no temporary folder");
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        // The process number keeps test programs running side by side apart, and the static
        // counter separates the folders of one process: process 4711 makes velloran-4711-1, then
        // velloran-4711-2. The temporary path already ends in a backslash.
        const std::string path = os::Wtf8FromWide(temp) + "velloran-" +
                                 std::to_string(GetCurrentProcessId()) + "-" +
                                 std::to_string(++counter);
        if (CreateDirectoryW(Wide(path).c_str(), nullptr)) return path + "\\";
        // Only a name already taken, perhaps left by an earlier process with the same number, is
        // worth another try; other errors would come again.
        if (GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
    throw std::runtime_error("cannot make a temporary folder");
}

void RemoveTree(const std::string& folder) {
    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileW(Wide(WithSeparator(folder) + "*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            // The search also lists "." and ".."; following them would recurse into this same
            // folder or climb to its parent.
            if (IsDotName(entry.cFileName)) continue;
            const std::wstring path = Wide(WithSeparator(folder)) + entry.cFileName;
            // A read-only entry cannot be deleted, so its attributes are reset first. The folder
            // test below still works because entry keeps the attributes as the search found them.
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
                RemoveTree(os::Wtf8FromWide(path) + "\\");
            } else {
                DeleteFileW(path.c_str());
            }
        } while (FindNextFileW(search, &entry));
        // An open search handle keeps the folder in use, so it is closed before the folder itself
        // is removed.
        FindClose(search);
    }
    SetFileAttributesW(Wide(folder).c_str(), FILE_ATTRIBUTE_NORMAL);
    RemoveDirectoryW(Wide(folder).c_str());
}

bool WriteWholeFile(const std::string& path, const std::string& content) {
    // CREATE_ALWAYS empties an existing file, but fails when that file is read-only or hidden.
    const HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD put = 0;
    const bool written =
        WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &put, nullptr) != 0 &&
        put == content.size();
    // CloseHandle stands first so that the file is closed even after a failed write.
    return CloseHandle(file) != 0 && written;
}

bool ReadWholeFile(const std::string& path, std::string& content) {
    const HANDLE file =
        CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    content.clear();
    char buffer[1 << 16];
    DWORD got = 0;
    bool complete = true;
    // At the end of the file ReadFile succeeds with 0 bytes, while an error returns 0; complete
    // keeps the two apart. A file of 100000 bytes comes as 65536, 34464 and 0. After an error,
    // content holds what was read so far.
    while ((complete = ReadFile(file, buffer, sizeof buffer, &got, nullptr) != 0) && got > 0) {
        content.append(buffer, got);
    }
    CloseHandle(file);
    return complete;
}

bool MakeFolder(const std::string& path) {
    return CreateDirectoryW(Wide(path).c_str(), nullptr) != 0;
}

std::set<std::string> NamesIn(const std::string& folder) {
    std::set<std::string> names;
    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileW(Wide(WithSeparator(folder) + "*").c_str(), &entry);
    // A folder that cannot be searched gives the same empty set as an empty folder.
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        if (!IsDotName(entry.cFileName)) names.insert(os::Wtf8FromWide(entry.cFileName));
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    return names;
}

std::string CurrentFolderPath() {
    wchar_t path[MAX_PATH + 1] = {};
    const DWORD length = GetCurrentDirectoryW(MAX_PATH + 1, path);
    // A longer path makes the call return the needed size instead of the length, and the result is
    // then empty.
    return length > 0 && length <= MAX_PATH ? os::Wtf8FromWide(std::wstring(path, length))
                                            : std::string();
}

bool EnterFolder(const std::string& path) {
    const std::optional<std::wstring> wide = os::WideFromWtf8(path);
    // c_str() would end at an embedded null, so "a\0b" would enter "a"; such a path is refused
    // instead.
    return wide && wide->find(L'\0') == std::wstring::npos &&
           SetCurrentDirectoryW(wide->c_str()) != 0;
}

// Links and permission bits are tested on Linux only.
bool MakeLink(const std::string&, const std::string&) {
    return false;
}

bool MakeFifo(const std::string&) {
    return false;
}

bool IsLink(const std::string&) {
    return false;
}

bool SetPermissions(const std::string&, unsigned) {
    return false;
}

bool ChangeOwner(const std::string&, unsigned, unsigned) {
    return false;
}

unsigned PermissionsOf(const std::string&) {
    return ~0u;
}

bool LimitFileSize(unsigned long) {
    return false;
}

bool SetReadOnlyAttribute(const std::string& path, bool readOnly) {
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    // The error value has all bits set and must be caught before it is taken for attributes.
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    // Changes one bit and keeps the others: a hidden file (0x2) becomes 0x3 and returns to 0x2.
    const DWORD changed = readOnly ? attributes | FILE_ATTRIBUTE_READONLY
                                   : attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY);
    return SetFileAttributesW(Wide(path).c_str(), changed) != 0;
}

bool SetHiddenAttribute(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    // A missing path stops here, before anything is set; otherwise the hidden bit joins those
    // already there.
    return attributes != INVALID_FILE_ATTRIBUTES &&
           SetFileAttributesW(Wide(path).c_str(), attributes | FILE_ATTRIBUTE_HIDDEN) != 0;
}

bool MakeReadOnly(const std::string& path) {
    return SetReadOnlyAttribute(path, true);
}

}  // namespace velloran::test
