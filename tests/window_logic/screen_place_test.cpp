/*
 * Checks how a wanted window place is fitted into the available area of a screen, with one fixed
 * place tried against a table of areas.
 */
#include "window_logic/screen_place.h"

#include <gtest/gtest.h>

#include <ostream>

namespace velloran {

// Places read as left, top, width x height in a failure.
void PrintTo(const ScreenRect& rect, std::ostream* out) {
    *out << rect.left << ", " << rect.top << ", " << rect.width << " x " << rect.height;
}

namespace {

// Its right edge is 755 + 632 = 1387 and its bottom 600. A 1366 wide screen therefore pulls left
// back to 1366 - 632 = 734, while one 400 high cuts the height to 400 and puts top at 0.
const ScreenRect kLayoutPlace{755, 167, 632, 433};

TEST(PlaceOnScreen, MovesJustEnoughToLieOnTheScreenAndShrinksOnlyWhereItMust) {
    const struct {
        const char* screen;
        ScreenRect available;
        ScreenRect placed;
    } cases[] = {
        {"full HD", {0, 0, 1920, 1080}, kLayoutPlace},
        {"exactly as large as needed", {755, 167, 632, 433}, kLayoutPlace},
        {"1366 x 768", {0, 0, 1366, 768}, {734, 167, 632, 433}},
        {"1366 x 768 at 150 %", {0, 0, 911, 512}, {279, 79, 632, 433}},
        {"panel on top and left", {48, 32, 863, 480}, {279, 79, 632, 433}},
        {"left of the primary screen", {-1024, 0, 1024, 600}, {-632, 167, 632, 433}},
        {"below the primary screen", {0, 1080, 800, 600}, {168, 1080, 632, 433}},
        {"lower than the window", {0, 0, 1024, 400}, {392, 0, 632, 400}},
        {"smaller than the window", {100, 50, 600, 400}, {100, 50, 600, 400}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceOnScreen(kLayoutPlace, c.available), c.placed) << c.screen;
    }
}

}  // namespace
}  // namespace velloran
