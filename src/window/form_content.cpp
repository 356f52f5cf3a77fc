/*
 * Stretches one control along with the content. Both setters and every resize end in Place(),
 * which works from the stored place and not from the control's present size, so rounding or
 * repeated calls cannot add up.
 */
#include "window/form_content.h"

#include <algorithm>

namespace velloran {

void FormContent::Arrange(QWidget* growing, const ScreenRect& place) {
    growing_ = growing;
    place_ = place;
    setMinimumSize(place.left + place.width + 1, place.top + place.height + 1);
    Place();
}

void FormContent::SetBaseSize(QSize base) {
    base_ = base;
    Place();
}

void FormContent::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Place();
}

void FormContent::Place() {
    if (growing_ == nullptr) return;
    // With a base width of 600, a width of 650 adds 50 and one of 560 adds 0.
    const int wider = base_.isValid() ? std::max(0, width() - base_.width()) : 0;
    const int higher = base_.isValid() ? std::max(0, height() - base_.height()) : 0;
    growing_->setGeometry(place_.left, place_.top, place_.width + wider, place_.height + higher);
}

}  // namespace velloran
