#include <shlobj.h>
#include <windows.h>

#include <string>

#include "core/os/state_folder.h"
#include "core/os/windows/wide_text.h"

namespace velloran::os {

namespace {

// %LOCALAPPDATA% as the user's environment names it (the system sets it at
// logon to the known folder, and a user or a test may point it elsewhere),
// else the known folder itself; empty when there is neither.
std::wstring LocalAppData() {
    if (const DWORD size = GetEnvironmentVariableW(L"LOCALAPPDATA", nullptr, 0); size > 1) {
        std::wstring value(size, L'\0');
        value.resize(GetEnvironmentVariableW(L"LOCALAPPDATA", value.data(), size));
        if (!value.empty()) return value;
    }
    PWSTR appData = nullptr;
    std::wstring folder;
    if (SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &appData) == S_OK) {
        folder = appData;
    }
    CoTaskMemFree(appData);
    return folder;
}

}  // namespace

std::optional<std::string> UserStateFolder() {
    std::wstring folder = LocalAppData();
    if (folder.empty()) return std::nullopt;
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
