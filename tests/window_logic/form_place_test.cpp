// Where the window opens and how small it gets: the layout's place at
// first and its size at the least; the place the user left it at later,
// always inside the free area of a screen.
#include "window_logic/form_place.h"

#include <gtest/gtest.h>

#include <ostream>

namespace velloran {

void PrintTo(const ScreenRect& rect, std::ostream* out);

namespace {

const ScreenRect kLayout{755, 167, 632, 453};
const ScreenRect kFullHd{0, 0, 1920, 1040};

TEST(OpeningPlace, IsTheKeptPlaceNeverSmallerThanTheLayoutAndAlwaysOnTheScreen) {
    const struct {
        const char* what;
        std::optional<ScreenRect> kept;
        ScreenRect screen;
        ScreenRect placed;
    } cases[] = {
        {"the first start", std::nullopt, kFullHd, kLayout},
        {"larger, moved", ScreenRect{100, 50, 1200, 800}, kFullHd, {100, 50, 1200, 800}},
        {"kept smaller than the layout", ScreenRect{10, 10, 300, 200}, kFullHd,
         {10, 10, 632, 453}},
        {"on a monitor since unplugged", ScreenRect{2500, 100, 800, 600}, kFullHd,
         {1120, 100, 800, 600}},
        {"larger than the screen now", ScreenRect{0, 0, 1900, 1000}, {0, 0, 1366, 728},
         {0, 0, 1366, 728}},
    };
    for (const auto& c : cases) {
        const ScreenRect placed =
            OpeningPlace(c.kept, kLayout, [&](const ScreenRect&) { return c.screen; });
        EXPECT_EQ(placed, c.placed) << c.what;
    }
}

TEST(OpeningPlace, TheKeptTextReadsBackAndAnyOtherTextIsNoPlace) {
    const ScreenRect place{-1200, 30, 900, 640};
    EXPECT_EQ(FormPlaceOf(FormPlaceText(place)), place);
    for (const char* text : {"", "1,2,3", "1,2,3,4,5", "a,2,3,4", "1,2,0,4", "1, 2,3,4"}) {
        EXPECT_EQ(FormPlaceOf(text), std::nullopt) << text;
    }
}

TEST(SmallestFormSize, IsTheLayoutsUnlessTheScreenIsSmaller) {
    EXPECT_EQ(SmallestFormSize(kLayout, kFullHd), (ScreenRect{0, 0, 632, 453}));
    EXPECT_EQ(SmallestFormSize(kLayout, {0, 0, 600, 400}), (ScreenRect{0, 0, 600, 400}));
}

}  // namespace
}  // namespace velloran
