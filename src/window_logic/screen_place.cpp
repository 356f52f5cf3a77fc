#include "window_logic/screen_place.h"

#include <algorithm>

namespace velloran {

namespace {

// The start of a span of `length` at `wanted`, moved into [start, start + room).
int FitSpan(int wanted, int length, int start, int room) {
    return std::clamp(wanted, start, start + room - length);
}

}  // namespace

ScreenRect PlaceOnScreen(const ScreenRect& wanted, const ScreenRect& available) {
    const int width = std::min(wanted.width, available.width);
    const int height = std::min(wanted.height, available.height);
    return {FitSpan(wanted.left, width, available.left, available.width),
            FitSpan(wanted.top, height, available.top, available.height), width, height};
}

}  // namespace velloran
