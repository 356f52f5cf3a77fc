/*
 * Shows errors in a plain message box and yes-or-no questions in a task dialog, converting the
 * UTF-8 texts to wide strings first and reducing whatever the question brings back to IDYES or
 * IDNO.
 */
#include "win32/message_boxes.h"

#include <commctrl.h>

#include "core/os/windows/wide_text.h"

namespace velloran {

int SystemMessageBoxes::Critical(HWND owner, const std::string& caption, const std::string& text) {
    return MessageBoxW(owner, os::WideForDisplay(text).c_str(), os::WideForDisplay(caption).c_str(),
                       MB_ICONERROR | MB_OK);
}

int SystemMessageBoxes::Question(HWND owner, const std::string& caption, const std::string& text,
                                 const std::string& yesText, const std::string& noText) {
    // The button array and the config only point into these strings, so they must live until the
    // dialog returns.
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
    // Escape and the close button report IDCANCEL; that, like a dialog that could not open, counts
    // as No.
    if (FAILED(TaskDialogIndirect(&config, &pressed, nullptr, nullptr))) return IDNO;
    return pressed == IDYES ? IDYES : IDNO;
}

}  // namespace velloran
