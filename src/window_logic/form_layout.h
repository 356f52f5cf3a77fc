#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "window_logic/screen_place.h"

// The window's layout, which every view makes alike: its place and size,
// and each control with its kind, parent, place and text; which controls
// belong to which mode; the tab order; the names screen readers say.
namespace velloran {

// Where the window opens and its outer size (frame included), in pixels at
// 96 pixels per inch. A view scales it to the screen's density and moves it
// onto the screen's free area (PlaceOnScreen).
inline constexpr ScreenRect kFormPlace{755, 167, 632, 433};
inline constexpr char kFormCaption[] = "Velloran Ostervane";
// The program's name: the task bar's and every error box's caption.
inline constexpr char kProgramName[] = "Velloran";
// The control that takes what the window gains beyond its layout's size.
inline constexpr char kGrowingControl[] = "Memo1";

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
    // An edit box's labels: the one that names it, and the one that says
    // more about it (empty for none).
    std::string_view labelledBy = {};
    std::string_view describedBy = {};
};

// Every control in the order the layout makes them, which is also their
// order in the tab chain among the controls of one parent; their words in
// the user's language (window_texts.h). The radio group's items are
// ItemText(kRenameItem...) in its column.
std::span<const ControlLayout> FormControls();
// The control of that name; raises std::out_of_range for none.
const ControlLayout& FormControl(std::string_view name);

// The controls of a mode, by their names. The check boxes lie crosswise:
// cblast2 belongs to the first mode, cblast to the second.
struct ModeControls {
    int item;                     // the radio item (kRenameItem...)
    std::string_view box;         // its group box
    std::string_view start;       // its start button
    std::string_view prefix;      // a number mode's boxes; empty for the cache
    std::string_view minLength;
    std::string_view lastNumber;
};
std::span<const ModeControls> FormModes();
// The mode of the radio item; raises std::out_of_range for kNoItem.
const ModeControls& ModeOf(int item);

// The controls that take the focus, in the order Tab goes through them:
// the window's controls and, at each group box, its own controls in their
// order; the radio group stands for its items.
std::vector<std::string_view> TabOrder();

// What a screen reader calls the control: a text of its own without its
// mnemonic and trailing blanks and colons, an edit box its label's, the
// log pane "Protokoll".
std::string AccessibleName(std::string_view name);
// What it says about the control beyond its name (an edit box's second
// label), or empty.
std::string AccessibleDescription(std::string_view name);

}  // namespace velloran
