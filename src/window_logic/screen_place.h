#pragma once

namespace velloran {

// A rectangle of the screen in pixels, whatever the toolkit calls it.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ScreenRect&) const = default;
};

// Where a window that wants the place `wanted` (its outer frame) goes on a
// screen whose free area is `available`: where it wants to be when it lies
// wholly in the area there; otherwise moved just enough to lie in it, and
// made smaller only where the area itself is smaller than the window.
ScreenRect PlaceOnScreen(const ScreenRect& wanted, const ScreenRect& available);

}  // namespace velloran
