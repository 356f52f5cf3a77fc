/*
 * Builds the window's controls from their layout entries. Each maker creates the widget with its
 * text and hands it to Place(), directly or through PutInPlace(), for its name and geometry. The
 * parent given owns the new widget, so callers need not delete it.
 */
#include "window/controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <limits>

#include "window_logic/velloran_window_logic.h"

namespace velloran {

namespace {

QString TextOf(const ControlLayout& control) {
    return QString::fromUtf8(control.text.data(), static_cast<qsizetype>(control.text.size()));
}

// Takes the place apart from the layout, because MakeLabel() passes an enlarged copy where
// PutInPlace() passes the layout's own.
void Place(QWidget* control, const ControlLayout& layout, const ScreenRect& place) {
    // The object name is what findChild() goes by.
    control->setObjectName(
        QString::fromLatin1(layout.name.data(), static_cast<qsizetype>(layout.name.size())));
    control->setGeometry(place.left, place.top, place.width, place.height);
}

}  // namespace

void PutInPlace(QWidget* control, const ControlLayout& layout) {
    Place(control, layout, layout.place);
}

QGroupBox* MakeGroupBox(QWidget* parent, const ControlLayout& control) {
    auto* box = new QGroupBox(TextOf(control), parent);
    PutInPlace(box, control);
    return box;
}

QLabel* MakeLabel(QWidget* parent, const ControlLayout& control) {
    auto* label = new QLabel(TextOf(control), parent);
    const QSize needed = label->sizeHint();
    // Works on a copy and widens each side on its own: a place of 60 by 13 with a size hint of 72
    // by 12 becomes 72 by 13, its top-left corner unchanged.
    ScreenRect place = control.place;
    place.width = std::max(place.width, needed.width());
    place.height = std::max(place.height, needed.height());
    Place(label, control, place);
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const ControlLayout& control) {
    auto* edit = new QLineEdit(TextOf(control), parent);
    // The layout gives the edit boxes no length limit of their own.
    edit->setMaxLength(std::numeric_limits<int>::max());
    PutInPlace(edit, control);
    return edit;
}

QPushButton* MakeButton(QWidget* parent, const ControlLayout& control) {
    auto* button = new QPushButton(TextOf(control), parent);
    PutInPlace(button, control);
    return button;
}

QCheckBox* MakeCheckBox(QWidget* parent, const ControlLayout& control) {
    auto* box = new QCheckBox(TextOf(control), parent);
    PutInPlace(box, control);
    return box;
}

}  // namespace velloran
