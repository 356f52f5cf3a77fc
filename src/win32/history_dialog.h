#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>

#include "window_logic/velloran_window_logic.h"

namespace velloran {

// The history of runs, modal to owner: a table of every run, the newest
// first, with its columns; "Rückgängig machen" (the default button, Enter,
// a double click; only for a run that can still be undone) and "Schließen"
// (Escape, the close button). The row of history.rows chosen to be undone,
// or nothing.
std::optional<std::size_t> ChooseRunFromHistory(HWND owner, const HistoryTable& history);

}  // namespace velloran
