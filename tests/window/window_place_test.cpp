#include <gtest/gtest.h>

#include <QMenuBar>
#include <QScreen>
#include <QtTest/QTest>
#include <ostream>

#include "window/main_form.h"
#include "window/window_services.h"

// Places read as left, top, width x height in a failure.
void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.left() << ", " << rect.top() << ", " << rect.width() << " x " << rect.height();
}

namespace velloran {
namespace {

// CTest runs this on a full HD screen and once more on a laptop's 1366 x 768
// at 150 % (tests/window/screens/). The window is the layout's 632 x 433
// and its menu bar.
TEST(WindowPlace, OpensWhollyOnItsScreen) {
    WindowServices services;
    TForm1 form(services);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QRect available = form.screen()->availableGeometry();
    const int height = 433 + form.MenuBar()->height();
    const struct {
        QRect available;
        QRect placed;
    } screens[] = {
        {{0, 0, 1920, 1080}, {755, 167, 632, height}},
        {{0, 0, 911, 512}, {279, 512 - height, 632, height}},
    };
    for (const auto& screen : screens) {
        if (screen.available != available) continue;
        EXPECT_EQ(form.frameGeometry(), screen.placed);
        return;
    }
    GTEST_SKIP() << "no expectation for a screen of " << available.width() << " x "
                 << available.height();
}

}  // namespace
}  // namespace velloran
