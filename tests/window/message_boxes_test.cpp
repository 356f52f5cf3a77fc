/*
 * Runs the real message boxes and answers them from inside. Each test first hands
 * WhenMessageBoxShows a callback, then makes the call that opens the box; the callback notes what
 * the box shows and closes it, which lets the call return. The notes are kept in locals of the
 * test and checked afterwards.
 */
#include "window/message_boxes.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QWidget>

#include "window/dialog_driver.h"

namespace velloran {
namespace {

using test::WhenMessageBoxShows;

// The error box: the stop icon, one OK button, the caption and text as
// given, shown modally.
TEST(SystemMessageBoxes, ShowACriticalBoxWithOneOkButton) {
    QWidget window;
    SystemMessageBoxes boxes;
    QString shownText;
    QString shownCaption;
    // Starts at a value the test does not expect, so a callback that never ran fails the check.
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons shownButtons;
    WhenMessageBoxShows([&](QMessageBox& box) {
        shownText = box.text();
        shownCaption = box.windowTitle();
        shownIcon = box.icon();
        shownButtons = box.standardButtons();
        box.accept();
    });
    boxes.Critical(&window, QStringLiteral("Velloran"), QStringLiteral("Datei x fehlt."));
    EXPECT_EQ(shownText, QStringLiteral("Datei x fehlt."));
    EXPECT_EQ(shownCaption, QStringLiteral("Velloran"));
    EXPECT_EQ(shownIcon, QMessageBox::Critical);
    EXPECT_EQ(shownButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// A question names its two buttons; Escape answers the second.
TEST(SystemMessageBoxes, AQuestionNamesItsButtonsAndEscapeAnswersNo) {
    QWidget window;
    SystemMessageBoxes boxes;
    QStringList buttons;
    WhenMessageBoxShows([&](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons()) buttons << button->text();
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    EXPECT_EQ(boxes.Question(&window, QStringLiteral("Velloran"), QStringLiteral("Ersetzen?"),
                             QStringLiteral("&Ersetzen"), QStringLiteral("Abbrechen")),
              QMessageBox::No);
    // The order in which the box lists its buttons is not under test. Sorted, "&Ersetzen" comes
    // first, as '&' is less than 'A'.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("&Ersetzen"), QStringLiteral("Abbrechen")}));
}

}  // namespace
}  // namespace velloran
