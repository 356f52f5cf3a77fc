#include "window/error_box.h"

#include <utility>

namespace velloran {

QMessageBox::StandardButton MessageBoxes::Critical(QWidget* parent, const QString& caption,
                                                   const QString& text) {
    return Show({caption, text, QMessageBox::Critical, QMessageBox::Ok}, parent);
}

QMessageBox::StandardButton MessageBoxes::Show(const Shown& box, QWidget* parent) {
    if (recording_) shown_.push_back(box);
    if (nextAnswer_) return *std::exchange(nextAnswer_, std::nullopt);
    QMessageBox dialog(box.icon, box.caption, box.text, box.buttons, parent);
    return static_cast<QMessageBox::StandardButton>(dialog.exec());
}

}  // namespace velloran
