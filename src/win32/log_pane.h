#pragma once

#include <windows.h>

#include <string_view>

// The log pane: the system's multi-line edit box, which the user may type
// into, select and copy from, without wrapping, with both scroll bars.
namespace velloran {

HWND MakeLogPane(HWND parent, int id);

// Appends lines (each ended by "\n") at the end of the pane, each on a line
// of its own, also after text the user typed there; the pane scrolls to them.
void AppendLogLines(HWND pane, std::string_view lines);

}  // namespace velloran
