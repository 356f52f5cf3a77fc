#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "window_logic/velloran_window_logic.h"

// Making the window's standard controls, placing them at the layout's
// pixels scaled to the monitor's density, and their font.
namespace velloran {

// Registers a window class of ours once: the button-face background, the
// arrow cursor, the icon; its windows take their own procedure after they
// are made (GWLP_WNDPROC).
void RegisterWindowClass(const wchar_t* name, HICON icon);

// A visible child control of the class with its text (UTF-8) and style
// (WS_CHILD | WS_VISIBLE added), not yet placed.
HWND MakeControl(HWND parent, const wchar_t* windowClass, std::string_view text, DWORD style,
                 int id, DWORD extendedStyle = 0);

// Moves the control to place (layout pixels, relative to its parent) at the
// density, in the font.
void PlaceControl(HWND control, const ScreenRect& place, UINT dpi, HFONT font);

// The layout's font, 8 point (11 pixels at 96 pixels per inch), at the
// density. The caller deletes it.
HFONT MakeLayoutFont(UINT dpi, bool bold);
// A font of that face, `pixels` high at 96 pixels per inch, at the density.
HFONT MakeFont(const wchar_t* face, int pixels, UINT dpi, bool bold);
// The size of the text in the font, in the font's pixels.
SIZE TextExtent(HFONT font, std::string_view text);

// Moves the window into the middle of its owner, its size kept.
void CentreOnOwner(HWND window, HWND owner);

// The control's text as bytes (WTF-8).
std::string TextOf(HWND control);

}  // namespace velloran
