#include "win32/log_pane.h"

#include <commctrl.h>

#include <string>

#include "core/os/windows/wide_text.h"
#include "win32/controls.h"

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

}  // namespace velloran
