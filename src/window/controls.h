#pragma once

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace velloran {

struct ControlLayout;

// The window's controls sit at the layout's fixed places and sizes given in
// pixels, with their parent's top-left corner as origin, and show its texts
// (FormControl).
QGroupBox* MakeGroupBox(QWidget* parent, const ControlLayout& control);
// A label grows to its text where the font needs more room than its place
// gives, so that no text is cut.
QLabel* MakeLabel(QWidget* parent, const ControlLayout& control);
QLineEdit* MakeEdit(QWidget* parent, const ControlLayout& control);
QPushButton* MakeButton(QWidget* parent, const ControlLayout& control);
QCheckBox* MakeCheckBox(QWidget* parent, const ControlLayout& control);

// Gives a made control its name and place.
void PutInPlace(QWidget* control, const ControlLayout& layout);

}  // namespace velloran
