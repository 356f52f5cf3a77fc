#include "window/radio_group.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace velloran {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
    for (int index = 0; index < items.size(); ++index) {
        buttons_->addButton(new QRadioButton(items[index], this), index);
    }
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) emit Click();
    });
    ArrangeItems();
}

int RadioGroup::ItemIndex() const {
    return buttons_->checkedId();
}

QRadioButton* RadioGroup::Item(int index) const {
    return static_cast<QRadioButton*>(buttons_->button(index));
}

int RadioGroup::Count() const {
    return static_cast<int>(buttons_->buttons().size());
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    ArrangeItems();
}

// The caption takes one text line at the top; the rest, less a small bottom
// border, is cut into equal rows with the odd pixels shared above and below.
void RadioGroup::ArrangeItems() {
    const int rows = Count();
    if (rows == 0) return;
    const int textHeight = fontMetrics().height();
    const int free = height() - textHeight - 5;
    const int rowHeight = free / rows;
    const int top = textHeight + 1 + (free % rows) / 2;
    for (int index = 0; index < rows; ++index) {
        Item(index)->setGeometry(8, top + index * rowHeight, width() - 10, rowHeight);
    }
}

}  // namespace velloran
