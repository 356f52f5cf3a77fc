#pragma once

#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The window's controls sit at fixed places and sizes given in pixels, with
// their parent's top-left corner as origin.
namespace velloran {

struct Place {
    int left;
    int top;
    int width;
    int height;
};

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, Place place, const QString& caption);
// A label grows to its text where the font needs more room than its place
// gives, so that no text is cut.
QLabel* MakeLabel(QWidget* parent, const char* name, Place place, const QString& text);
QLineEdit* MakeEdit(QWidget* parent, const char* name, Place place, const QString& text);
QPushButton* MakeButton(QWidget* parent, const char* name, Place place, const QString& caption);
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, Place place, const QString& caption);

// Gives a made control its name and place.
void PutInPlace(QWidget* control, const char* name, Place place);

}  // namespace velloran
