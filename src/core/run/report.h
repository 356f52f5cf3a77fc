#pragma once

#include <cstddef>

#include "core/plan/rename_plan.h"
#include "core/run/executor.h"
#include "core/run/log.h"

// The log lines of a run, from its plan and its outcomes alone.
namespace velloran {

// The lines of the entries [begin, end), in plan order. The number modes
// write each file's path, then "===> " and the name it bears, or
// "couldnt be renamed to" and the name it was offered; a name without a
// digit gets its path alone. The cache writes nothing for a restored file,
// the cached path and " Not found" for a missing one, and the three lines
// for one that keeps its key. An entry the run did not reach gets nothing.
void ReportEntries(const RenamePlan& plan, const RunResult& result, std::size_t begin,
                   std::size_t end, Log& log);

// The lines of every entry.
void ReportRun(const RenamePlan& plan, const RunResult& result, Log& log);

}  // namespace velloran
