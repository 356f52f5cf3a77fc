#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>

#include "window_logic/window_view.h"

namespace velloran {

// The history of runs as a task dialog, modal to owner: a choice per run
// that can still be undone, newest first, with "Rückgängig machen" (the
// default button) and "Schließen". The row of history.rows chosen, or
// nothing for "Schließen", Escape and the close button.
std::optional<std::size_t> ChooseRunFromHistory(HWND owner, const HistoryTable& history);

}  // namespace velloran
