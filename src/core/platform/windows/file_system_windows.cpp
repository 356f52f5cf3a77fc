#include <windows.h>

#include <string>

#include "platform/file_system.h"
#include "platform/folder_of.h"

// Windows: paths are 8-bit strings in the system code page, handed to the
// "A" calls as they stand.
namespace velloran::platform {

namespace {

// A name that the system could read as a path of its own: "/" separates
// folders too, and ":" starts a drive or a stream.
bool HoldsPathCharacter(const std::string& name) {
    return name.find_first_of("\\/:") != std::string::npos || name.find('\0') != std::string::npos;
}

bool IsBareName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && !HoldsPathCharacter(name);
}

// The file's own name as the system sees it. When it holds "/" or ":", the
// system would resolve the path into another folder than the one before the
// last "\", and the new name would land there.
bool NameStaysInItsFolder(const std::string& oldPath) {
    const std::string name = oldPath.substr(FolderOf(oldPath).size());
    return IsBareName(name);
}

}  // namespace

char FolderSeparator() {
    return '\\';
}

bool FilePresent(const std::string& path) {
    if (path.find('\0') != std::string::npos) return false;
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool RenameOnDisk(const std::string& oldPath, const std::string& newName) noexcept {
    try {
        if (!IsBareName(newName) || !NameStaysInItsFolder(oldPath)) return false;
        const std::string newPath = FolderOf(oldPath) + newName;
        // Without MOVEFILE_REPLACE_EXISTING the call fails when any file or
        // folder bears the new name, letter case aside.
        return MoveFileExA(oldPath.c_str(), newPath.c_str(), 0) != 0;
    } catch (...) {  // out of memory for the path: the file keeps its name
        return false;
    }
}

bool ChangeCurrentFolder(const std::string& path) noexcept {
    return path.find('\0') == std::string::npos && SetCurrentDirectoryA(path.c_str()) != 0;
}

std::string DecimalSeparator() {
    char separator[8] = {};
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator) <= 1) {
        return ".";
    }
    return separator;
}

}  // namespace velloran::platform
