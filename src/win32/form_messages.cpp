// The window's messages: from the message loop (the input dropped while the
// window is busy, the menus' keys, the dialog keys), from its controls and
// menus, and its own (the timer, the wake of a run, a drop, its size).
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <algorithm>

#include "win32/dropped_files.h"
#include "win32/main_form.h"
#include "win32/preview_dialog.h"
#include "win32/progress_dialog.h"

namespace velloran {

namespace {

bool IsUserInput(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST && message != WM_MOUSEMOVE) ||
           message == WM_CONTEXTMENU;
}

}  // namespace

// While the window is busy, its controls take no input; its frame (the
// close button), the progress dialog and the preview, windows of their
// own, do.
bool TForm1::PreTranslate(MSG& message) {
    if (logic_.Busy() && IsUserInput(message.message) &&
        (message.hwnd == content_ || IsChild(content_, message.hwnd))) {
        return true;
    }
    if (MenuKey(message)) return true;
    if (preview_ != nullptr && DialogKey(preview_->Handle(), message)) return true;
    if (progress_ != nullptr && DialogKey(progress_->Handle(), message)) return true;
    return DialogKey(window_, message);
}

// The dialog keys of a window of ours, for a message to it or its controls.
bool TForm1::DialogKey(HWND dialog, MSG& message) {
    if (message.hwnd != dialog && !IsChild(dialog, message.hwnd)) return false;
    return IsDialogMessageW(dialog, &message) != 0;
}

void TForm1::Command(HWND control, WORD code) {
    if (code != BN_CLICKED) return;
    if (control == btnnorm) {
        btnnormClick(control);
    } else if (control == btnnummerize) {
        btnnummerizeClick(control);
    } else if (control == btnutchache) {
        btnutchacheClick(control);
    } else if (std::find(std::begin(radioItems_), std::end(radioItems_), control) !=
               std::end(radioItems_)) {
        RadioGroup1Click(RadioGroup1);
    }
}

LRESULT TForm1::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (lParam != 0) {
                Command(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
            } else if (HIWORD(wParam) <= 1) {  // a menu's item, or its accelerator
                MenuCommand(LOWORD(wParam));
            }
            return 0;
        case WM_SHOWWINDOW:
            // Once the window is up, the logic looks for a run that a crash
            // cut off; its question comes from the message loop, over the
            // window.
            if (wParam != 0 && !shown_) {
                shown_ = true;
                PostMessageW(window_, kShownMessage, 0, 0);
            }
            return DefWindowProcW(window_, message, wParam, lParam);
        case kShownMessage:
            logic_.FormShown();
            return 0;
        case WM_TIMER:
            if (wParam == kTickTimer) logic_.Tick();
            return 0;
        case kWakeMessage:
            logic_.Tick();
            return 0;
        case WM_DROPFILES: {
            // Explorer learns first that the drop is taken; the logic runs it
            // from the message loop.
            const auto drop = reinterpret_cast<HDROP>(wParam);
            std::vector<std::string> paths = DroppedPaths(drop);
            DragFinish(drop);
            logic_.Dropped(std::move(paths));
            return 0;
        }
        case WM_GETMINMAXINFO:
            if (content_ != nullptr) SmallestSize(*reinterpret_cast<MINMAXINFO*>(lParam));
            return 0;
        case WM_SIZE:
            if (content_ != nullptr && font_ != nullptr) Grow();
            return 0;
        case WM_HSCROLL:
        case WM_VSCROLL:
            if (lParam == 0) Scroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
            return 0;
        case WM_DPICHANGED:
            DpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_CLOSE:
            // The window's end asks nothing: a run stops at its next safe
            // point, and the window closes once the core has stopped. Its
            // place is kept for the next start.
            logic_.Closing();
            KeepPlace();
            DestroyWindow(window_);
            return 0;
        case WM_DESTROY:
            if (destroyed_) destroyed_();
            return 0;
        default:
            return DefWindowProcW(window_, message, wParam, lParam);
    }
}

LRESULT CALLBACK TForm1::FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

// The controls' commands go to the window. The log pane, a multi-line edit
// box among dialog keys, asks its parent as it would a dialog: for the next
// control on Tab (WM_NEXTDLGCTL), and to close on Escape (WM_CLOSE), which
// would destroy the controls here; Escape does nothing in the window.
LRESULT CALLBACK TForm1::ContentProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            return SendMessageW(GetParent(window), message, wParam, lParam);
        case WM_NEXTDLGCTL: {
            const HWND form = GetParent(window);
            const HWND next = LOWORD(lParam) != 0
                                  ? reinterpret_cast<HWND>(wParam)
                                  : GetNextDlgTabItem(form, GetFocus(), wParam != 0);
            if (next != nullptr) SetFocus(next);
            return 0;
        }
        case WM_CLOSE:
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace velloran
