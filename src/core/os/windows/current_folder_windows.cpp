#include <windows.h>

#include "core/os/current_folder.h"
#include "core/os/windows/system_text_windows.h"

namespace velloran::os {

bool ChangeCurrentFolder(const std::string& path) noexcept {
    return path.find('\0') == std::string::npos && SetCurrentDirectoryA(path.c_str()) != 0;
}

std::optional<std::string> AbsoluteFolder(const std::string& folder) {
    if (folder.find('\0') != std::string::npos) return std::nullopt;
    const std::wstring given = WideText(folder.empty() ? std::string(".") : folder);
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
    if (full.back() != L'\\') full += L'\\';
    return NarrowText(full);
}

}  // namespace velloran::os
