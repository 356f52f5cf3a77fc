#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace velloran {

// The window's message boxes, as a service that it is given: the system's
// own (SystemMessageBoxes), or a stand-in of a test that answers at once.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // A modal box with the stop icon and one OK button.
    virtual QMessageBox::StandardButton Critical(QWidget* parent, const QString& caption,
                                                 const QString& text) = 0;

    // A modal box with the question icon and two buttons, Yes and No, that
    // bear the texts given; Escape and the close button answer No.
    virtual QMessageBox::StandardButton Question(QWidget* parent, const QString& caption,
                                                 const QString& text, const QString& yesText,
                                                 const QString& noText) = 0;
};

// The boxes shown to the user, modal, as Qt makes them.
class SystemMessageBoxes : public MessageBoxes {
public:
    QMessageBox::StandardButton Critical(QWidget* parent, const QString& caption,
                                         const QString& text) override;
    QMessageBox::StandardButton Question(QWidget* parent, const QString& caption,
                                         const QString& text, const QString& yesText,
                                         const QString& noText) override;
};

}  // namespace velloran
