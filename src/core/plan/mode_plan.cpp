/*
 * Picks the planner for a request by its kind, and tells from the finished plan alone whether the
 * cache run will end in an index error.
 */
#include "core/plan/mode_plan.h"

#include <utility>

#include "core/errors.h"
#include "core/plan/cache_restore.h"
#include "core/plan/rename_by_number.h"
#include "core/plan/renumber.h"

namespace velloran {

std::optional<std::string> ForeseenIndexError(const ModePlan& plan) {
    if (!plan.cacheIndex || plan.cacheIndex->mayReplace) return std::nullopt;
    // One entry still at Rename is enough, as the message depends only on the index path. When all
    // are refused, missing or already named, no error is foreseen, even if the index may not be
    // replaced.
    for (const PlannedRename& entry : plan.plan.Entries()) {
        if (entry.verdict == PlanVerdict::Rename) {
            return CannotCreateFileError(plan.cacheIndex->path).what();
        }
    }
    return std::nullopt;
}

ModePlan PlanMode(const ModeRequest& request, FileSystem& fileSystem,
                  std::string_view decimalSeparator) {
    switch (request.kind) {
        case PlanKind::RenameByNumber:
            return {
                PlanRenameByNumber(request.paths, request.settings, decimalSeparator, fileSystem),
                {}};
        case PlanKind::Renumber:
            return {PlanRenumber(request.paths, request.settings, decimalSeparator, fileSystem),
                    {}};
        case PlanKind::CacheRestore: {
            // Needs at least one path, since front() of an empty vector is undefined; further
            // paths are ignored.
            const std::string& indexPath = request.paths.front();
            return PlanCacheRestore(indexPath, fileSystem.ReadIndexFile(indexPath), fileSystem,
                                    request.intoGameFolders);
        }
        case PlanKind::Undo:  // planned from a journal (PlanUndo)
            break;
    }
    // Undo gets a plan without entries here, not an error.
    return {PlanRenameByNumber({}, request.settings, decimalSeparator, fileSystem), {}};
}

}  // namespace velloran
