#include "win32/controls.h"

#include "core/os/windows/wide_text.h"
#include "win32/dpi.h"

namespace velloran {

void RegisterWindowClass(const wchar_t* name, HICON icon) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    // A class that is already registered stays as it is, so a later call's icon has no effect.
    if (GetClassInfoExW(windowClass.hInstance, name, &windowClass)) return;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hIcon = icon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

HWND MakeControl(HWND parent, const wchar_t* windowClass, std::string_view text, DWORD style,
                 int id, DWORD extendedStyle) {
    // For a child window the menu argument carries the control's id.
    const HWND control = CreateWindowExW(
        extendedStyle, windowClass, os::WideForDisplay(text).c_str(), style | WS_CHILD | WS_VISIBLE,
        0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        GetModuleHandleW(nullptr), nullptr);
    // Siblings are made in the tab order: each new one goes last.
    SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return control;
}

void PlaceControl(HWND control, const ScreenRect& place, UINT dpi, HFONT font) {
    const ScreenRect scaled = Scaled(place, dpi);
    SetWindowPos(control, nullptr, scaled.left, scaled.top, scaled.width, scaled.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // The control does not take over the font: it must live until the control has another or is
    // gone.
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

// "MS Sans Serif", the layout's font, is a bitmap font that scales badly;
// its outline twin looks the same at 96 pixels per inch.
HFONT MakeLayoutFont(UINT dpi, bool bold) {
    return MakeFont(L"Microsoft Sans Serif", 11, dpi, bold);
}

HFONT MakeFont(const wchar_t* face, int pixels, UINT dpi, bool bold) {
    return CreateFontW(-Scaled(pixels, dpi), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                       FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, face);
}

SIZE TextExtent(HFONT font, std::string_view text) {
    const std::wstring wide = os::WideForDisplay(text);
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return size;
}

std::string TextOf(HWND control) {
    // One more for the closing zero that GetWindowTextW writes; the length may be an overestimate,
    // so the text is then cut to the count really copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return os::Wtf8FromWide(text);
}

void CentreOnOwner(HWND window, HWND owner) {
    RECT outer{};
    RECT own{};
    GetWindowRect(owner, &outer);
    GetWindowRect(window, &own);
    const int width = own.right - own.left;
    const int height = own.bottom - own.top;
    // An owner from 100 to 900 and a window 300 wide give 100 + (800 - 300) / 2 = 350.
    SetWindowPos(window, nullptr, outer.left + (outer.right - outer.left - width) / 2,
                 outer.top + (outer.bottom - outer.top - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
}

}  // namespace velloran
