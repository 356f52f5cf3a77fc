#include "window/message_boxes.h"

#include <QAbstractButton>

namespace velloran {

QMessageBox::StandardButton SystemMessageBoxes::Critical(QWidget* parent, const QString& caption,
                                                         const QString& text) {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QMessageBox::StandardButton SystemMessageBoxes::Question(QWidget* parent, const QString& caption,
                                                         const QString& text,
                                                         const QString& yesText,
                                                         const QString& noText) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.button(QMessageBox::Yes)->setText(yesText);
    box.button(QMessageBox::No)->setText(noText);
    box.setEscapeButton(QMessageBox::No);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace velloran
