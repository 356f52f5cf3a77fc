/*
 * Hands the request to its mode's planner; the number modes return no cache index.
 */
#include "core/plan/mode_plan.h"

#include <utility>

#include "core/plan/cache_restore.h"
#include "core/plan/rename_by_number.h"
#include "core/plan/renumber.h"

namespace velloran {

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
            // The caller must give at least one path: front() on an empty vector is undefined, and
            // later paths are ignored.
            const std::string& indexPath = request.paths.front();
            return PlanCacheRestore(indexPath, fileSystem.ReadIndexFile(indexPath), fileSystem);
        }
    }
    // Only a kind outside the listed values gets here; no paths, so no entries.
    return {PlanRenameByNumber({}, request.settings, decimalSeparator, fileSystem), {}};
}

}  // namespace velloran
