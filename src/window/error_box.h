#pragma once

#include <QMessageBox>
#include <QString>
#include <deque>
#include <functional>
#include <string>

class QWidget;

namespace velloran {

// Every message box of the window goes through here, so that tests can
// answer a box and look at it without a modal loop.
class MessageBox {
public:
    struct Shown {
        QString caption;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
    };

    // A modal box with the stop icon and one OK button.
    static QMessageBox::StandardButton Critical(QWidget* parent, const QString& caption,
                                                const QString& text);

    // Test seams: the next box is not shown but answered at once; while
    // recording is on (tests only), every box asked for is kept for shown().
    static void SetNextAnswer(QMessageBox::StandardButton answer);
    static void SetRecording(bool on);
    // Every box asked for since the last ClearShown(), answered or not.
    static const std::deque<Shown>& ShownBoxes();
    static void ClearShown();

private:
    static QMessageBox::StandardButton Show(const Shown& box, QWidget* parent);
};

// Runs a click handler so that no exception leaves it into Qt's event loop:
// a std::exception ends the run and its message shows in the error box.
// afterRun runs in both cases, before the box, so that the run's trace is
// in place when the box appears.
void RunGuarded(QWidget* parent, const std::function<void()>& handler,
                const std::function<void()>& afterRun);

}  // namespace velloran
