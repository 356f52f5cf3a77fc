#include "window/error_box.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "window/dialog_driver.h"

namespace velloran {
namespace {

using test::WhenMessageBoxShows;

// The error box: the stop icon, one OK button, the caption and text as
// given; shown modally unless a test answers it.
TEST(MessageBoxes, ShowACriticalBoxOrTakeTheNextAnswer) {
    QWidget window;
    MessageBoxes boxes;
    boxes.SetRecording(true);
    QString shownText;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    WhenMessageBoxShows([&](QMessageBox& box) {
        shownText = box.text();
        shownIcon = box.icon();
        box.accept();
    });
    boxes.Critical(&window, QStringLiteral("Velloran"), QStringLiteral("Datei x fehlt."));
    EXPECT_EQ(shownText, QStringLiteral("Datei x fehlt."));
    EXPECT_EQ(shownIcon, QMessageBox::Critical);

    boxes.SetNextAnswer(QMessageBox::Ok);
    EXPECT_EQ(boxes.Critical(&window, QStringLiteral("Velloran"), QStringLiteral("zweite")),
              QMessageBox::Ok);

    ASSERT_EQ(boxes.ShownBoxes().size(), 2u);
    const auto& box = boxes.ShownBoxes().back();
    EXPECT_EQ(box.caption, QStringLiteral("Velloran"));
    EXPECT_EQ(box.text, QStringLiteral("zweite"));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

}  // namespace
}  // namespace velloran
