#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "window_logic/window_view.h"

// The log pane: the system's multi-line edit box, which the user may type
// into, select and copy from, without wrapping, with both scroll bars.
namespace velloran {

HWND MakeLogPane(HWND parent, int id);

// Appends lines (each ended by "\n") at the end of the pane, each on a line
// of its own, also after text the user typed there; the pane scrolls to them.
void AppendLogLines(HWND pane, std::string_view lines);

// Writes the pane's lines into the file as UTF-8 with CR LF after each
// (WindowView::SaveLog): as a new file, or with `replace` in place of the
// one that bears the name, through a file of its own beside it, so that it
// is whole or as it was.
SavedLog SaveLogPane(HWND pane, const std::string& path, bool replace);

}  // namespace velloran
