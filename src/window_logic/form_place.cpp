#include "window_logic/form_place.h"

#include <algorithm>
#include <charconv>

namespace velloran {

std::string FormPlaceText(const ScreenRect& place) {
    return std::to_string(place.left) + "," + std::to_string(place.top) + "," +
           std::to_string(place.width) + "," + std::to_string(place.height);
}

std::optional<ScreenRect> FormPlaceOf(const std::string& text) {
    int values[4] = {};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (at == end || *at != ',') return std::nullopt;
            ++at;
        }
        const auto [next, error] = std::from_chars(at, end, values[i]);
        if (error != std::errc()) return std::nullopt;
        at = next;
    }
    if (at != end || values[2] <= 0 || values[3] <= 0) return std::nullopt;
    return ScreenRect{values[0], values[1], values[2], values[3]};
}

ScreenRect OpeningPlace(const std::optional<ScreenRect>& kept, const ScreenRect& layout,
                        const WorkAreaAt& workAreaAt) {
    ScreenRect wanted = kept.value_or(layout);
    wanted.width = std::max(wanted.width, layout.width);
    wanted.height = std::max(wanted.height, layout.height);
    return PlaceOnScreen(wanted, workAreaAt(wanted));
}

ScreenRect SmallestFormSize(const ScreenRect& layout, const ScreenRect& workArea) {
    return {0, 0, std::min(layout.width, workArea.width),
            std::min(layout.height, workArea.height)};
}

}  // namespace velloran
