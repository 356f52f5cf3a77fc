#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/os/file_system.h"
#include "core/plan/cache_index.h"
#include "core/plan/mode_plan.h"
#include "core/plan/rename_plan.h"

namespace velloran {

// Reads the entries of the index text (line 0 is the header; an empty line
// is no entry): each cached file (key + ".uxx" in the index's folder, a
// regular file or a link to one) that is there is offered the name its entry
// gives; a missing one, or a key that is not a bare name, is a NotFound
// entry. The plan's entries follow the file's order.
ModePlan PlanCacheRestore(const std::string& indexPath, IndexFile index, FileSystem& fileSystem);

}  // namespace velloran
