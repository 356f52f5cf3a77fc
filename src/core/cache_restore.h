#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "executor.h"
#include "log.h"
#include "platform/file_system.h"
#include "rename_plan.h"

namespace velloran {

// Where an entry's line stands in the index text.
struct IndexLineSpan {
    std::size_t offset = 0;
    std::size_t length = 0;  // without its line break
};

// The plan of a cache restore: one entry per index line that names a
// cached file, in file order, and what the rewrite of the index needs.
struct CachePlan : RenamePlan {
    std::string IndexPath;
    std::string IndexText;              // the index as it was read
    std::vector<IndexLineSpan> lineOf;  // by entry
};

// Reads the entries of the index text (line 0 is the header; an empty line
// is no entry): each cached file (key + ".uxx" in the index's folder) that
// is there is offered the name its entry gives; a missing one, or a key that
// is not a bare name, is a NotFound entry.
CachePlan PlanCacheRestore(const std::string& IndexPath, std::string IndexText,
                           FileSystem& fileSystem);

// "[Cache]" and then, each as it stood, the entries whose cached file still
// bears its key after the run: they are the only record of those files'
// names.
std::string RemainingIndex(const CachePlan& plan, const RunResult& result);

// The whole mode: reads the index, renames, logs, and rewrites the index.
// Raises EFOpenError when the index cannot be read (nothing done),
// EFCreateError or EWriteError when it cannot be rewritten (the renames and
// log lines stay, the index stays as it was).
RunResult RestoreCacheNames(const std::string& IndexPath, Log& log, FileSystem& fileSystem,
                            RunObserver& observer = NoObserver());
// The same on the system's file system.
void RestoreCacheNames(const std::string& IndexPath, Log& log);

}  // namespace velloran
