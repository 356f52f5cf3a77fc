#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/plan/rename_plan.h"
#include "core/run/executor.h"
#include "core/run/log.h"

// The log lines of a run, from its plan and its outcomes alone.
namespace velloran {

// The words of the log lines, as stored logs and scripts read them.
inline constexpr std::string_view kArrow = "===> ";
inline constexpr std::string_view kNotRenamed = "couldnt be renamed to";
inline constexpr std::string_view kNotFound = " Not found";

// A file that bears a new name: its path, then the arrow and the name.
void ReportRenamed(Log& log, const std::string& path, const std::string& newName);
// A file that keeps its name: its path, "couldnt be renamed to" and the
// name it was offered.
void ReportNotRenamed(Log& log, const std::string& path, const std::string& newName);

// Whether the cache's log says " Not found" for the entry: no cached file
// bore its key, or an earlier entry of the same key restored that file.
bool ReportedNotFound(const DecidedPlan& plan, const RunResult& result, std::size_t entry);

// The lines of the entries [begin, end), in plan order. The number modes
// write each file's path, then "===> " and the name it bears, or
// "couldnt be renamed to" and the name it was offered; a name without a
// digit gets its path alone, whether its file is there or not. A later
// choice of a file is told as its first choice fared. The cache writes nothing for a restored file,
// the cached path and " Not found" for a missing one, and the three lines
// for one that keeps its key. An entry the run did not reach gets nothing.
void ReportEntries(const DecidedPlan& plan, const RunResult& result, std::size_t begin,
                   std::size_t end, Log& log);

// The lines of every entry.
void ReportRun(const DecidedPlan& plan, const RunResult& result, Log& log);

}  // namespace velloran
