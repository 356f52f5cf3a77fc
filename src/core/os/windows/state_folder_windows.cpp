#include <shlobj.h>
#include <windows.h>

#include <string>

#include "core/os/state_folder.h"
#include "core/os/windows/wide_text.h"

namespace velloran::os {

std::optional<std::string> UserStateFolder() {
    PWSTR appData = nullptr;
    if (SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &appData) != S_OK) {
        CoTaskMemFree(appData);
        return std::nullopt;
    }
    std::wstring folder = appData;
    CoTaskMemFree(appData);
    folder += L"\\Velloran";
    if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
        return std::nullopt;
    }
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return std::nullopt;
    }
    return Wtf8FromWide(folder) + "\\";
}

}  // namespace velloran::os
