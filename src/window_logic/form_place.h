#pragma once

#include <functional>
#include <optional>
#include <string>

#include "window_logic/screen_place.h"

// Where the window opens and how small it may get. The layout's place and
// size are where it opens the first time and its smallest size; a window
// the user made larger or moved is kept so for the next start, always
// placed inside the free area of its screen.
namespace velloran {

// The free area (work area) of the screen that holds most of a place.
using WorkAreaAt = std::function<ScreenRect(const ScreenRect& place)>;

// The place kept as the text StoredSetting holds ("left,top,width,height"),
// and read back; nothing for a text that is no such place.
std::string FormPlaceText(const ScreenRect& place);
std::optional<ScreenRect> FormPlaceOf(const std::string& text);

// Where the window opens: the place kept (at least the layout's size), else
// the layout's, moved onto the free area of its screen (PlaceOnScreen).
// Both places are outer frames in the view's pixels.
ScreenRect OpeningPlace(const std::optional<ScreenRect>& kept, const ScreenRect& layout,
                        const WorkAreaAt& workAreaAt);

// The window's smallest outer size: the layout's, unless the screen's free
// area is smaller, where the window then scrolls its controls.
ScreenRect SmallestFormSize(const ScreenRect& layout, const ScreenRect& workArea);

}  // namespace velloran
