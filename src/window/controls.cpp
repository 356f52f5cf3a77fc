#include "window/controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <limits>

namespace velloran {

void PutInPlace(QWidget* control, const char* name, Place place) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(place.left, place.top, place.width, place.height);
}

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, Place place, const QString& caption) {
    auto* box = new QGroupBox(caption, parent);
    PutInPlace(box, name, place);
    return box;
}

QLabel* MakeLabel(QWidget* parent, const char* name, Place place, const QString& text) {
    auto* label = new QLabel(text, parent);
    const QSize needed = label->sizeHint();
    place.width = std::max(place.width, needed.width());
    place.height = std::max(place.height, needed.height());
    PutInPlace(label, name, place);
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, Place place, const QString& text) {
    auto* edit = new QLineEdit(text, parent);
    // The layout gives the edit boxes no length limit of their own.
    edit->setMaxLength(std::numeric_limits<int>::max());
    PutInPlace(edit, name, place);
    return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, Place place, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    PutInPlace(button, name, place);
    return button;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, Place place, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    PutInPlace(box, name, place);
    return box;
}

}  // namespace velloran
