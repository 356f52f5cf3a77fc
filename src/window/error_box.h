#pragma once

#include <QMessageBox>
#include <QString>
#include <deque>
#include <optional>

class QWidget;

namespace velloran {

// Every message box of the window goes through one object of this kind, so
// that a test can answer a box and look at it without a modal loop.
class MessageBoxes {
public:
    struct Shown {
        QString caption;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QString yesText;  // a question's
        QString noText;
    };

    // A modal box with the stop icon and one OK button.
    QMessageBox::StandardButton Critical(QWidget* parent, const QString& caption,
                                         const QString& text);

    // A modal box with the question icon and two buttons, Yes and No, that
    // bear the texts given; Escape and the close button answer No.
    QMessageBox::StandardButton Question(QWidget* parent, const QString& caption,
                                         const QString& text, const QString& yesText,
                                         const QString& noText);

    // Test seams: the next box is not shown but answered at once; while
    // recording is on, every box asked for is kept for ShownBoxes().
    void SetNextAnswer(QMessageBox::StandardButton answer) { nextAnswer_ = answer; }
    void SetRecording(bool on) { recording_ = on; }
    // Every box asked for since the last ClearShown(), answered or not.
    const std::deque<Shown>& ShownBoxes() const { return shown_; }
    void ClearShown() { shown_.clear(); }

private:
    QMessageBox::StandardButton Show(const Shown& box, QWidget* parent);

    std::optional<QMessageBox::StandardButton> nextAnswer_;
    bool recording_ = false;
    std::deque<Shown> shown_;
};

}  // namespace velloran
