#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/velloran_core.h"

// The lines that end a run's log, worded from what the core counted
// (CountRun): a line per reason why files kept their names, then one line
// that tells this run from the next ("Fertig: 99.998 Dateien umbenannt, 2
// nicht umbenannt.").
namespace velloran {

// The lines, with counts grouped by `separator`. Stopped: at a failed
// rename ("Alles oder nichts").
std::vector<std::string> SummaryLines(const RunCounts& counts, RunEnding end,
                                      std::string_view separator);

}  // namespace velloran
