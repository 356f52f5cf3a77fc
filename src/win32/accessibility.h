#pragma once

#include <windows.h>

#include <functional>
#include <string>

// What screen readers learn of the window's controls through the system's
// accessibility interfaces (MSAA, which Windows also hands on to UI
// Automation): each control's own accessible object, as the system makes
// it, with the name the layout gives (AccessibleName) and, where one says
// more, its description; the log pane besides as a text with its value.
namespace velloran {

// What a control tells beyond the system's own object: empty or zero for
// what stays the system's.
struct AccessibleAnswers {
    std::wstring name;
    std::wstring description;
    LONG role = 0;                          // ROLE_SYSTEM_...
    std::function<std::wstring()> value;    // the text a text control holds
};

// The control answers WM_GETOBJECT for its client with the system's object
// and these answers (a subclass of its own; the answers go with it).
void AnswerAccessibility(HWND control, AccessibleAnswers answers);

// The answer to WM_GETOBJECT of a window that makes its own answers.
LRESULT AccessibleObjectOf(HWND window, WPARAM wParam, LPARAM lParam,
                           const AccessibleAnswers& answers);

// Tells screen readers that the control's value changed.
void TellValueChanged(HWND control);

}  // namespace velloran
