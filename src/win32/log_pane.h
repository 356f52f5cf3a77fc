#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "window_logic/velloran_window_logic.h"

// The log pane: a text box of the window's own, which the user may type
// into, select (mouse, Shift with the keys, Ctrl+A) and copy, cut and paste
// from, with its menu on the right mouse button, without wrapping and with
// both scroll bars. It keeps the lines' bytes in large blocks (LogText)
// and draws only the lines in view, so that a line logged costs the same
// whether the pane holds ten lines or a million; the system's edit box
// took longer for every line it held. Its text goes through WM_GETTEXT and
// WM_SETTEXT with CR LF between the lines, as an edit box's does, and
// EM_SETSEL, WM_COPY, WM_CUT, WM_PASTE and WM_CLEAR work as there.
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
