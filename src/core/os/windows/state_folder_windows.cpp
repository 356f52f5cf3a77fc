#include <shlobj.h>
#include <windows.h>

#include <string>

#include "core/errors.h"
#include "core/os/system_errors.h"
#include "core/os/user_settings.h"
#include "core/os/windows/file_trust_windows.h"
#include "core/os/windows/handle.h"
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

std::string UserStateFolder() {
    std::wstring folder = LocalAppData();
    if (folder.empty()) throw NoStateFolderError(StateFolderInWords());
    folder += L"\\Velloran";
    const std::string shown = Wtf8FromWide(folder);
    if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
        throw StateFolderMakeError(shown, shown, ReasonText(static_cast<int>(GetLastError())));
    }
    // The folder itself, not what a link in its place leads to.
    const Handle opened(CreateFileW(folder.c_str(), READ_CONTROL,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!opened.Valid()) {
        throw StateFolderMakeError(shown, shown, ReasonText(static_cast<int>(GetLastError())));
    }
    if (KindOf(opened.Get()) != FileKind::Folder) {
        throw StateFolderMakeError(shown, shown, NoFolderReason());
    }
    if (auto distrust = DistrustOf(opened.Get(), shown)) {
        throw UntrustedStateFolderError(shown, *distrust);
    }
    return shown + "\\";
}

std::string StateFolderInWords() {
    return "%LOCALAPPDATA%\\Velloran";
}

}  // namespace velloran::os
