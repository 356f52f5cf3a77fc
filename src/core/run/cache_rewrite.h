#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/plan/cache_index.h"
#include "core/plan/mode_plan.h"
#include "core/run/executor.h"

// What a cache run leaves of its index: it loses exactly the lines of the
// entries the run is done with.
namespace velloran {

// Whether the cache holds no file under the entry's key any more: it was
// never there (NotFound), or the file that bore it is restored or, under a
// race, stranded under another name. A key listed twice names one file, so
// every entry of the key goes with the one that had its file (its sameAs):
// a later one that found it restored, and an earlier one whose own name
// the plan refused before the later one got its turn. The report's
// "Not found" and the index's rewrite both follow this one rule: the index
// loses every line of a key whose file is restored, and the report tells
// each line as it fared at its turn (the refused one as not renamed, a later
// one as not found).
bool KeyNoLongerBorne(const DecidedPlan& plan, const RunResult& result, std::size_t entry);

// The lines the rewrite takes out, in the index's order.
std::vector<IndexLineSpan> RemovedLines(const ModePlan& plan, const RunResult& result);

// The index as it was read, less exactly the removed lines, each with its
// line break. Every other byte stays: the header line, the entries still in
// the cache (the only record of those files' names), empty lines, and
// anything after a zero byte.
std::string RemainingIndex(const CacheIndex& index, const std::vector<IndexLineSpan>& removed);

}  // namespace velloran
