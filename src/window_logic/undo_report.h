#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/velloran_core.h"

namespace velloran {

// The lines that end an undo's log, after a line per file: the journal's
// folders that are not here, the files that are gone, a line per reason why
// files kept the names the run gave them, then how the undo ended
// ("Rückgängig gemacht: 1.234 Dateien haben ihre alten Namen zurück.").
// Counts grouped by `separator`.
std::vector<std::string> UndoReport(const UndoOutcome& outcome, std::string_view separator);

}  // namespace velloran
