#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <functional>
#include <string>

#include "core/os/windows/wide_text.h"
#include "win32/controls.h"
#include "win32/main_form.h"
#include "win32/test_services.h"
#include "window_logic/window_options.h"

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

}  // namespace velloran::test
