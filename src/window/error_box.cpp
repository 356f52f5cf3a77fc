/*
 * Turns both kinds of box into one Shown record for Show, which answers it from a preset answer or
 * runs a modal dialog.
 */
#include "window/error_box.h"

#include <QAbstractButton>
#include <utility>

namespace velloran {

QMessageBox::StandardButton MessageBoxes::Critical(QWidget* parent, const QString& caption,
                                                   const QString& text) {
    return Show({caption, text, QMessageBox::Critical, QMessageBox::Ok, {}, {}}, parent);
}

QMessageBox::StandardButton MessageBoxes::Question(QWidget* parent, const QString& caption,
                                                   const QString& text, const QString& yesText,
                                                   const QString& noText) {
    return Show(
        {caption, text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, yesText, noText},
        parent);
}

QMessageBox::StandardButton MessageBoxes::Show(const Shown& box, QWidget* parent) {
    // Recorded before the answer is looked for, so preset and real answers leave the same trace.
    if (recording_) shown_.push_back(box);
    // The exchange empties nextAnswer_, so a preset answer serves one box.
    if (nextAnswer_) return *std::exchange(nextAnswer_, std::nullopt);
    QMessageBox dialog(box.icon, box.caption, box.text, box.buttons, parent);
    // Just the caption of the standard button changes; exec() still returns Yes or No.
    if (!box.yesText.isEmpty()) dialog.button(QMessageBox::Yes)->setText(box.yesText);
    if (!box.noText.isEmpty()) dialog.button(QMessageBox::No)->setText(box.noText);
    // A box with the OK button alone needs no such line, as Qt lets Escape press a single button.
    if (box.buttons.testFlag(QMessageBox::No)) dialog.setEscapeButton(QMessageBox::No);
    return static_cast<QMessageBox::StandardButton>(dialog.exec());
}

}  // namespace velloran
