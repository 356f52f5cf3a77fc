/*
 * Turns a folder's path, or an empty one for the current folder, into an absolute path ending in a
 * backslash, provided that a folder stands there.
 */
#include <windows.h>

#include <optional>
#include <string>

#include "core/os/folders.h"
#include "core/os/windows/wide_text.h"

namespace velloran::os {

std::optional<std::string> AbsoluteFolder(const std::string& folder) {
    const std::optional<std::wstring> wide = WideFromWtf8(folder.empty() ? "." : folder);
    if (!wide || wide->find(L'\0') != std::wstring::npos) return std::nullopt;
    const std::wstring& given = *wide;
    // Without a buffer the call answers the size with the closing zero, the second call the length
    // without it: 5, then 4 for C:\a. A length that reaches size means the path grew in between,
    // as when another thread changed the current folder.
    const DWORD size = GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
    if (size == 0) return std::nullopt;
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(given.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size) return std::nullopt;
    full.resize(length);
    const DWORD attributes = GetFileAttributesW(full.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return std::nullopt;
    }
    // The root of a drive, such as C:\, ends in a backslash already.
    if (full.back() != L'\\') full += L'\\';
    return Wtf8FromWide(full);
}

}  // namespace velloran::os
