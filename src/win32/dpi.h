#pragma once

#include <windows.h>

#include "window_logic/velloran_window_logic.h"

// The layout is given in pixels at 96 pixels per inch; the window scales it
// to the density of the monitor it is on (per-monitor awareness, from the
// manifest), and again when it moves to a monitor of another density.
namespace velloran {

inline constexpr UINT kLayoutDpi = 96;

// The density the window is drawn at: its monitor's, or the system's on
// Windows versions that know no per-monitor density.
UINT DpiOf(HWND window);

inline int Scaled(int pixels, UINT dpi) {
    return MulDiv(pixels, static_cast<int>(dpi), static_cast<int>(kLayoutDpi));
}

inline ScreenRect Scaled(const ScreenRect& rect, UINT dpi) {
    return {Scaled(rect.left, dpi), Scaled(rect.top, dpi), Scaled(rect.width, dpi),
            Scaled(rect.height, dpi)};
}

}  // namespace velloran
