#include "win32/log_pane.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "core/os/system_errors.h"
#include "core/os/windows/wide_text.h"
#include "win32/controls.h"
#include "window_logic/log_file.h"

namespace velloran {

HWND MakeLogPane(HWND parent, int id) {
    const HWND pane = MakeControl(parent, WC_EDITW, "",
                                  ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_WANTRETURN |
                                      ES_NOHIDESEL | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP,
                                  id, WS_EX_CLIENTEDGE);
    // The box's own limit is some 32,000 characters; a run of 100,000
    // files writes megabytes. 0 lifts it to the most the box can hold.
    SendMessageW(pane, EM_SETLIMITTEXT, 0, 0);
    return pane;
}

namespace {

// Whether the pane's last line holds text: the user typed after the last
// line break.
bool EndsInsideALine(HWND pane) {
    const auto lines = SendMessageW(pane, EM_GETLINECOUNT, 0, 0);
    const auto lastStart = SendMessageW(pane, EM_LINEINDEX, static_cast<WPARAM>(lines - 1), 0);
    return lastStart >= 0 &&
           SendMessageW(pane, EM_LINELENGTH, static_cast<WPARAM>(lastStart), 0) > 0;
}

}  // namespace

void AppendLogLines(HWND pane, std::string_view lines) {
    if (lines.empty()) return;
    const std::wstring wide = os::WideForDisplay(lines);
    std::wstring text;
    text.reserve(wide.size() + wide.size() / 16 + 2);
    if (EndsInsideALine(pane)) text += L"\r\n";
    // The box breaks lines at CR LF only.
    for (const wchar_t c : wide) {
        if (c == L'\n') text += L'\r';
        text += c;
    }
    const auto end = static_cast<WPARAM>(GetWindowTextLengthW(pane));
    SendMessageW(pane, EM_SETSEL, end, static_cast<LPARAM>(end));
    SendMessageW(pane, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

namespace {

// The pane's text as the user reads it, in UTF-8: a lone surrogate becomes
// the replacement character.
std::string PaneTextUtf8(HWND pane) {
    std::wstring wide(static_cast<std::size_t>(GetWindowTextLengthW(pane)) + 1, L'\0');
    wide.resize(static_cast<std::size_t>(
        GetWindowTextW(pane, wide.data(), static_cast<int>(wide.size()))));
    if (wide.empty()) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size,
                        nullptr, nullptr);
    return text;
}

// Writes the bytes into the file, opened as `how` says (CREATE_NEW: only
// where nothing bears the name); the system's error code, or 0. A file
// made here is removed again after a failure.
DWORD WriteWholeFile(const std::wstring& path, DWORD how, const std::string& bytes) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, how,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return GetLastError();
    DWORD error = 0;
    std::size_t done = 0;
    while (done < bytes.size() && error == 0) {
        DWORD written = 0;
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 24));
        if (!WriteFile(file, bytes.data() + done, piece, &written, nullptr)) error = GetLastError();
        done += written;
    }
    if (error == 0 && !FlushFileBuffers(file)) error = GetLastError();
    CloseHandle(file);
    if (error != 0) DeleteFileW(path.c_str());
    return error;
}

SavedLog Failed(DWORD error) {
    return {SavedLog::Result::Failed, os::ReasonText(static_cast<SystemError>(error))};
}

}  // namespace

SavedLog SaveLogPane(HWND pane, const std::string& path, bool replace) {
    const std::optional<std::wstring> wide = os::WideFromWtf8(path);
    if (!wide) return Failed(ERROR_INVALID_NAME);
    const std::string text = LogFileText(PaneTextUtf8(pane), "\r\n");
    if (!replace) {
        const DWORD error = WriteWholeFile(*wide, CREATE_NEW, text);
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) {
            return {SavedLog::Result::NameTaken, {}};
        }
        return error == 0 ? SavedLog{} : Failed(error);
    }
    // A file of a name of its own in the same folder, made by the system.
    const std::size_t nameStart = wide->find_last_of(L"\\");
    const std::wstring folder = nameStart == std::wstring::npos ? L"." : wide->substr(0, nameStart);
    wchar_t made[MAX_PATH + 1] = {};
    if (GetTempFileNameW(folder.c_str(), L"vel", 0, made) == 0) return Failed(GetLastError());
    const std::wstring beside = made;
    if (const DWORD error = WriteWholeFile(beside, TRUNCATE_EXISTING, text); error != 0) {
        DeleteFileW(beside.c_str());
        return Failed(error);
    }
    if (!MoveFileExW(beside.c_str(), wide->c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = GetLastError();
        DeleteFileW(beside.c_str());
        return Failed(error);
    }
    return {};
}

}  // namespace velloran
