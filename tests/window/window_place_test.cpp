#include <gtest/gtest.h>

#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest/QTest>
#include <ostream>

#include "support/memory_settings.h"
#include "window/form_parts.h"
#include "window/main_form.h"
#include "window/test_services.h"

// Places read as left, top, width x height in a failure.
void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.left() << ", " << rect.top() << ", " << rect.width() << " x " << rect.height();
}

namespace velloran {
namespace {

// CTest runs this on a full HD screen, once more on a laptop's 1366 x 768
// at 150 % and on a screen of 600 x 400 (tests/window/screens/). The window
// is the layout's 632 x 433 and its menu bar.
TEST(WindowPlace, OpensWhollyOnItsScreen) {
    test::TestServices services;
    TForm1 form(services);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QRect available = form.screen()->availableGeometry();
    const int height = 433 + test::MenuBar(form)->height();
    const struct {
        QRect available;
        QRect placed;
    } screens[] = {
        {{0, 0, 1920, 1080}, {755, 167, 632, height}},
        {{0, 0, 911, 512}, {279, 512 - height, 632, height}},
        {{0, 0, 600, 400}, {0, 0, 600, 400}},
    };
    for (const auto& screen : screens) {
        if (screen.available != available) continue;
        EXPECT_EQ(form.frameGeometry(), screen.placed);
        return;
    }
    GTEST_SKIP() << "no expectation for a screen of " << available.width() << " x "
                 << available.height();
}

// The size and place the user left the window at are where the next start
// opens it; on a screen too small for them it opens inside the free area.
TEST(WindowPlace, TheNextStartOpensWhereTheWindowWasLeft) {
    test::MemorySettings kept;
    QRect left;
    {
        test::TestServices services;
        services.store = &kept;
        TForm1 form(services);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.move(100, 80);
        form.resize(900, 620);
        QTest::qWait(0);
        left = form.frameGeometry();
        form.close();
    }
    test::TestServices services;
    services.store = &kept;
    TForm1 form(services);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QRect available = form.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(form.frameGeometry()));
    if (available.width() >= 1000 && available.height() >= 700) {
        EXPECT_EQ(form.frameGeometry(), left);
        EXPECT_EQ(left.topLeft(), QPoint(100, 80));
    }
}

// A screen smaller than the layout: the window fills the free area, and
// its controls scroll at their places and sizes.
TEST(SmallScreen, TheControlsScrollAtTheirSizes) {
    test::TestServices services;
    TForm1 form(services);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_LT(form.screen()->availableGeometry().height(), 433);
    auto* scroll = form.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    QTest::qWait(0);
    EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    EXPECT_EQ(form.Memo1->size(), QSize(361, 385)) << "controls keep their sizes";
}

}  // namespace
}  // namespace velloran
