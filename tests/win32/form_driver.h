#pragma once

#include <gtest/gtest.h>
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <oleacc.h>
#include <shlobj.h>
// clang-format on

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/os/windows/wide_text.h"
#include "win32/controls.h"
#include "win32/main_form.h"
#include "win32/preview_dialog.h"
#include "win32/progress_dialog.h"
#include "win32/test_services.h"
#include "window_logic/window_options.h"
#include "window_logic/window_texts.h"

// Drives the Win32 window in the test's own thread, as a user's messages
// would: clicks and texts through window messages, and the program's
// message loop (with the window's dialog keys and its input filter) until
// what the test waits for has come.
namespace velloran::test {

// Handles messages until done() holds, at most `limit`; false when it did not.
inline bool PumpUntil(TForm1& form, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (form.PreTranslate(message)) continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// The services of a window that runs at once, the old direct way, without
// a preview (preview_test.cpp tests the preview); its settings stay in memory.
inline TestServices& WithoutPreview(TestServices& services) {
    services.settings.SetValue(kPreviewSetting, "false");
    return services;
}

// The radio group's button of an item (kRenameItem...): the group's
// children lie in the order they were made, which is the items' order.
inline HWND RadioItem(const TForm1& form, int item) {
    HWND child = GetWindow(form.RadioGroup1, GW_CHILD);
    for (int before = 0; before < item && child != nullptr; ++before) {
        child = GetWindow(child, GW_HWNDNEXT);
    }
    return child;
}

// The chosen radio item, kNoItem when none is.
inline int CheckedItem(const TForm1& form) {
    for (int item = kRenameItem; item <= kCacheItem; ++item) {
        if (SendMessageW(RadioItem(form, item), BM_GETCHECK, 0, 0) == BST_CHECKED) return item;
    }
    return kNoItem;
}

inline HMENU MenuBar(const TForm1& form) {
    return GetMenu(form.Handle());
}

// The command of the menu entry that reads the text (its key, "\tStrg+Z",
// aside); 0 for none.
inline UINT MenuCommand(const TForm1& form, UiText entry) {
    const std::wstring wanted = os::WideForDisplay(TextOf(entry));
    const HMENU bar = MenuBar(form);
    for (int index = 0; index < GetMenuItemCount(bar); ++index) {
        const HMENU menu = GetSubMenu(bar, index);
        for (int item = 0; item < GetMenuItemCount(menu); ++item) {
            wchar_t text[256] = {};
            GetMenuStringW(menu, static_cast<UINT>(item), text, 256, MF_BYPOSITION);
            const std::wstring shown(text);
            if (shown.substr(0, shown.find(L'\t')) == wanted) return GetMenuItemID(menu, item);
        }
    }
    return 0;
}

// A menu entry chosen, as the menu sends it.
inline void ChooseMenuEntry(const TForm1& form, UiText entry) {
    SendMessageW(form.Handle(), WM_COMMAND, MAKEWPARAM(MenuCommand(form, entry), 0), 0);
}

// Whether the option's entry bears its check mark.
inline bool OptionChecked(const TForm1& form, UiText option) {
    return (GetMenuState(MenuBar(form), MenuCommand(form, option), MF_BYCOMMAND) & MF_CHECKED) != 0;
}

// The window's child of the class that comes `nth` (0 the first) in the
// order they were made.
inline HWND ChildOfClass(HWND window, const wchar_t* className, int nth = 0) {
    HWND child = nullptr;
    for (int found = 0; found <= nth; ++found) {
        child = FindWindowExW(window, child, className, nullptr);
        if (child == nullptr) return nullptr;
    }
    return child;
}

// The preview's parts: the counts above, the filter, the list of files and
// the button that carries out the plan.
inline HWND PreviewCounts(const PreviewDialog& preview) {
    return ChildOfClass(preview.Handle(), WC_STATICW);
}
inline HWND OnlyProblems(const PreviewDialog& preview) {
    return ChildOfClass(preview.Handle(), WC_BUTTONW);
}
inline HWND PreviewList(const PreviewDialog& preview) {
    return ChildOfClass(preview.Handle(), WC_LISTVIEWW);
}
inline HWND RenameButton(const PreviewDialog& preview) {
    return GetDlgItem(preview.Handle(), IDOK);
}

// The progress dialog's parts: how far the run is (below the mode's name),
// its bar and "Abbrechen".
inline HWND ProgressText(const ProgressDialog& progress) {
    return ChildOfClass(progress.Handle(), WC_STATICW, 1);
}
inline HWND ProgressBar(const ProgressDialog& progress) {
    return ChildOfClass(progress.Handle(), PROGRESS_CLASSW);
}
inline HWND CancelButton(const ProgressDialog& progress) {
    return GetDlgItem(progress.Handle(), IDCANCEL);
}

// A click on a button, check box or radio item, as the mouse gives it.
inline void Click(HWND control) {
    SendMessageW(control, BM_CLICK, 0, 0);
}

inline void SetText(HWND control, const std::string& text) {
    SetWindowTextW(control, os::WideForDisplay(text).c_str());
}

// The pane's text with its line ends as the program writes them ("\n").
inline std::string PaneText(HWND pane) {
    std::string text = TextOf(pane);
    std::string lines;
    for (const char c : text) {
        if (c != '\r') lines += c;
    }
    return lines;
}

// The control's place in its parent, in pixels.
inline RECT PlaceInParent(HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// A drop of files and folders, as Explorer hands them over (DROPFILES with
// wide names), for WM_DROPFILES.
inline HGLOBAL DropOf(const std::vector<std::string>& paths) {
    std::wstring names;
    for (const std::string& path : paths) names += os::WideForDisplay(path) + L'\0';
    names += L'\0';
    const HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + names.size() * sizeof(wchar_t));
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    std::copy(names.begin(), names.end(),
              reinterpret_cast<wchar_t*>(reinterpret_cast<char*>(drop) + sizeof(DROPFILES)));
    GlobalUnlock(memory);
    return memory;
}

// The dialog (window class #32770) this thread shows now, or null: a modal
// one runs its own loop, where a test's timer looks for it.
inline HWND ShownDialog() {
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM result) -> BOOL {
            wchar_t name[16] = {};
            GetClassNameW(window, name, 16);
            if (lstrcmpW(name, L"#32770") != 0 || !IsWindowVisible(window)) return TRUE;
            *reinterpret_cast<HWND*>(result) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// What a screen reader learns of a control through the system's
// accessible object (MSAA).
struct Heard {
    std::string name;
    std::string description;
    std::string value;
    long role = 0;
};

inline Heard HeardOf(HWND control) {
    IAccessible* accessible = nullptr;
    // IAccessible's id, spelt out as the program does.
    const GUID id = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
    if (AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), id,
                                   reinterpret_cast<void**>(&accessible)) != S_OK) {
        return {"(nothing)", "", "", 0};
    }
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    const auto read = [&](HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) {
        BSTR text = nullptr;
        (accessible->*get)(self, &text);
        std::string bytes = text != nullptr ? os::Wtf8FromWide(text) : "";
        SysFreeString(text);
        return bytes;
    };
    Heard heard{read(&IAccessible::get_accName), read(&IAccessible::get_accDescription),
                read(&IAccessible::get_accValue), 0};
    VARIANT role{};
    if (accessible->get_accRole(self, &role) == S_OK && role.vt == VT_I4) heard.role = role.lVal;
    accessible->Release();
    return heard;
}

}  // namespace velloran::test
