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

// Whether the run took the entry's key from the cache: the file that bore
// it is restored or, under a race, stranded under another name. A key
// listed twice names one file, so every entry of the key goes with the one
// that had its file (its sameAs): a later one that found it restored, and
// an earlier one whose own name the plan refused, or that bore its name
// already, before the later one got its turn. The report's "Not found" for
// a key listed again and the index's rewrite both follow this one rule: the
// index loses every line of a key whose file the run restored, and only
// those, and the report tells each line as it fared at its turn. An entry
// whose cached file was never there keeps its line: it is the only record
// of that package's name.
bool KeyNoLongerBorne(const DecidedPlan& plan, const RunResult& result, std::size_t entry);

// The lines the rewrite takes out, in the index's order.
std::vector<IndexLineSpan> RemovedLines(const ModePlan& plan, const RunResult& result);

// The index as it was read, less exactly the removed lines, each with its
// line break. Every other byte stays: the header line, the entries still in
// the cache (the only record of those files' names), empty lines, and
// anything after a zero byte.
std::string RemainingIndex(const CacheIndex& index, const std::vector<IndexLineSpan>& removed);

}  // namespace velloran
