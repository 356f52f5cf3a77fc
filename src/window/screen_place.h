#pragma once

#include <QRect>

namespace velloran {

// Where a window that wants the place `wanted` (its outer frame) goes on a
// screen whose free area is `available`: where it wants to be when it lies
// wholly in the area there; otherwise moved just enough to lie in it, and
// made smaller only where the area itself is smaller than the window.
QRect PlaceOnScreen(const QRect& wanted, const QRect& available);

}  // namespace velloran
