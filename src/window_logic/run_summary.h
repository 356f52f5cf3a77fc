#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/velloran_core.h"

// What a run did, counted, and the lines that end its log: a line per
// reason why files kept their names, then one line that tells this run from
// the next ("Fertig: 99.998 Dateien umbenannt, 2 nicht umbenannt.").
namespace velloran {

struct RunSummary {
    std::size_t total = 0;
    std::size_t renamed = 0;
    std::size_t notRenamed = 0;    // kept or lost their name: refused by the plan or the disk
    std::size_t alreadyNamed = 0;  // bore their new name already
    std::size_t noNumber = 0;      // no digit in the name: nothing asked
    std::size_t notFound = 0;      // the cache: no cached file under the key
    std::size_t untouched = 0;     // a cancel came before their turn
    bool cancelled = false;
    // Why files were not renamed, in words, with how many; in the order
    // first met.
    std::vector<std::pair<std::string, std::size_t>> reasons;
};

RunSummary SummarizeRun(const DecidedPlan& plan, const RunResult& result);

// How the run ended: as planned, by "Abbrechen", by an error after its
// renames (the error box follows the lines), or stopped at a failed rename
// ("Alles oder nichts").
enum class RunEnding { Finished, Cancelled, Failed, Stopped };

// The lines that end the run's log, with counts grouped by `separator`.
std::vector<std::string> SummaryLines(const RunSummary& summary, RunEnding end,
                                      std::string_view separator);

}  // namespace velloran
