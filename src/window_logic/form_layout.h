#pragma once

#include <span>
#include <string_view>

#include "window_logic/screen_place.h"

// The window's layout, which every view makes alike: its place and size,
// and each control with its kind, parent, place and text.
namespace velloran {

// Where the window opens and its outer size (frame included), in pixels at
// 96 pixels per inch. A view scales it to the screen's density and moves it
// onto the screen's free area (PlaceOnScreen).
inline constexpr ScreenRect kFormPlace{755, 167, 632, 433};
inline constexpr char kFormCaption[] = "Velloran Ostervane";
// The program's name: the task bar's and every error box's caption.
inline constexpr char kProgramName[] = "Velloran";

// How often a view's timer pulls lines and progress from a run: often
// enough to look live, rarely enough that repainting costs the run next to
// nothing.
inline constexpr int kTickMilliseconds = 100;

enum class ControlKind { LogPane, GroupBox, Label, Edit, Button, CheckBox, RadioGroup };

struct ControlLayout {
    std::string_view name;  // the control's name in the form
    ControlKind kind;
    std::string_view parent;  // a group box's name; empty for the window itself
    ScreenRect place;         // relative to the parent, pixels at 96 pixels per inch
    std::string_view text;    // caption or first content, UTF-8
};

// Every control in the order the layout makes them, which is also their
// order in the tab chain among the controls of one parent. The radio
// group's items are ItemText(kRenameItem...) in its column.
std::span<const ControlLayout> FormControls();
// The control of that name; raises std::out_of_range for none.
const ControlLayout& FormControl(std::string_view name);

}  // namespace velloran
