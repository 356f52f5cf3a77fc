/*
 * Carries a mode's plan out in two steps: RunPlan renames and logs, then the outcomes it returns
 * decide which lines the cache index loses.
 */
#include "core/run/mode_run.h"

#include <string>
#include <vector>

#include "core/run/cache_rewrite.h"
#include "core/run/pipeline.h"

namespace velloran {

RunResult CarryOutMode(const ModePlan& plan, FileSystem& fileSystem, Log& log,
                       RunObserver& observer) {
    RunResult result = RunPlan(plan.plan, fileSystem, log, observer);
    // Has to come after the renames, since RemovedLines reads their outcomes. If it throws, the
    // caller gets no RunResult although the renames are done.
    RewriteCacheIndex(plan, result, fileSystem, observer);
    return result;
}

void RewriteCacheIndex(const ModePlan& plan, const RunResult& result, FileSystem& fileSystem,
                       RunObserver& observer) {
    if (!plan.cacheIndex) return;
    const CacheIndex& index = *plan.cacheIndex;
    const std::vector<IndexLineSpan> removed = RemovedLines(plan, result);
    // An index that loses no line stays as it is, also where it is read-only.
    if (removed.empty()) return;
    const std::string remaining = RemainingIndex(index, removed);
    observer.IndexRewriting(index, removed, remaining);
    fileSystem.ReplaceIndexFile(index.path, remaining, index.file.stamp);
}

}  // namespace velloran
