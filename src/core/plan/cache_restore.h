#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/os/file_system.h"
#include "core/plan/rename_plan.h"
#include "core/run/executor.h"
#include "core/run/log.h"

namespace velloran {

// Where an entry's line stands in the index text.
struct IndexLineSpan {
    std::size_t offset = 0;
    std::size_t length = 0;       // without its line break
    std::size_t breakLength = 0;  // 2 for CR LF, 1 for CR or LF, 0 for none
};

// The plan of a cache restore: one entry per index line that names a
// cached file, in file order, and what the rewrite of the index needs.
struct CachePlan : RenamePlan {
    std::string indexPath;
    IndexFile index;                    // as it was read
    std::vector<IndexLineSpan> lineOf;  // by entry
};

// Reads the entries of the index text (line 0 is the header; an empty line
// is no entry): each cached file (key + ".uxx" in the index's folder) that
// is there is offered the name its entry gives; a missing one, or a key that
// is not a bare name, is a NotFound entry.
CachePlan PlanCacheRestore(const std::string& indexPath, IndexFile index, FileSystem& fileSystem);

// Whether the run is done with the entry: its cached file no longer bears
// the key (restored, or not there at all).
bool DoneWith(const CachePlan& plan, const RunResult& result, std::size_t entry);

// The index as it was read, less exactly the lines of the entries the run
// is done with, each with its line break. Every other byte stays: the
// header line, the entries still in the cache (the only record of those
// files' names), empty lines, and anything after a zero byte.
std::string RemainingIndex(const CachePlan& plan, const RunResult& result);

// The whole mode: reads the index, renames, logs, and rewrites the index.
// Raises EFOpenError when the index cannot be read (nothing done),
// EFCreateError or EWriteError when it cannot be rewritten, also when
// another program changed it meanwhile (the renames and log lines stay, the
// index stays as it was).
RunResult RestoreCacheNames(const std::string& indexPath, Log& log, FileSystem& fileSystem,
                            RunObserver& observer = NoObserver());
// The same on the system's file system.
void RestoreCacheNames(const std::string& indexPath, Log& log);

}  // namespace velloran
