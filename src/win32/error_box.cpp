/*
 * Puts errors and yes/no questions to the user in modal boxes. Both methods keep one order: record
 * the box while recording is on, then give a preset answer if there is one, and only then open a
 * real box. The preset answer is shared, so it goes to whichever box is asked for next.
 */
#include "win32/error_box.h"

#include <commctrl.h>

#include <utility>

#include "core/os/windows/wide_text.h"

namespace velloran {

int MessageBoxes::Critical(HWND owner, const std::string& caption, const std::string& text) {
    const UINT type = MB_ICONERROR | MB_OK;
    if (recording_) shown_.push_back({caption, text, type});
    // The exchange empties the slot, so one preset answer serves one box.
    if (nextAnswer_) return *std::exchange(nextAnswer_, std::nullopt);
    return MessageBoxW(owner, os::WideForDisplay(text).c_str(), os::WideForDisplay(caption).c_str(),
                       type);
}

// A task dialog, since a message box cannot name its buttons.
int MessageBoxes::Question(HWND owner, const std::string& caption, const std::string& text,
                           const std::string& yesText, const std::string& noText) {
    if (recording_) shown_.push_back({caption, text, MB_ICONQUESTION | MB_YESNO});
    if (nextAnswer_) return *std::exchange(nextAnswer_, std::nullopt);
    // The dialog's configuration holds bare pointers, so these strings must live until the call
    // returns.
    const std::wstring wideCaption = os::WideForDisplay(caption);
    const std::wstring wideText = os::WideForDisplay(text);
    const std::wstring wideYes = os::WideForDisplay(yesText);
    const std::wstring wideNo = os::WideForDisplay(noText);
    const TASKDIALOG_BUTTON buttons[] = {{IDYES, wideYes.c_str()}, {IDNO, wideNo.c_str()}};
    TASKDIALOGCONFIG config = {};
    config.cbSize = sizeof config;
    config.hwndParent = owner;
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;
    config.pszWindowTitle = wideCaption.c_str();
    config.pszMainIcon = TD_INFORMATION_ICON;
    config.pszContent = wideText.c_str();
    config.cButtons = 2;
    config.pButtons = buttons;
    config.nDefaultButton = IDYES;
    int pressed = IDNO;
    if (FAILED(TaskDialogIndirect(&config, &pressed, nullptr, nullptr))) return IDNO;
    // Escape and the close button report IDCANCEL, which becomes IDNO here.
    return pressed == IDYES ? IDYES : IDNO;
}

}  // namespace velloran
