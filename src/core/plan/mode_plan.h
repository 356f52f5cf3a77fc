#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/os/file_system.h"
#include "core/plan/cache_index.h"
#include "core/plan/number_settings.h"
#include "core/plan/rename_plan.h"

// What a front end asks of a mode, and the mode's plan: the one way from
// a user's choice to the data that the executor carries out.
namespace velloran {

// A mode over the chosen files (the cache: its index alone) with the
// settings of its controls.
struct ModeRequest {
    PlanKind kind = PlanKind::RenameByNumber;
    std::vector<std::string> paths;
    NumberSettings settings;  // the number modes
    // The cache: each restored file goes into the game's folder for its
    // kind, beside the cache folder, where there is one.
    bool intoGameFolders = false;
};

struct ModePlan {
    DecidedPlan plan;
    // The cache mode: the index the run rewrites at its end.
    std::optional<CacheIndex> cacheIndex;
};

// The cache mode: the error in which its run will end, as the plan sees it
// (the index may not be replaced, and the run will restore files whose
// lines it then has to take out); nullopt when none is foreseen.
std::optional<std::string> ForeseenIndexError(const ModePlan& plan);

// The request's plan, its conflicts decided. The cache mode reads the index
// here and raises CannotOpenFileError when it cannot; nothing is changed on disk.
ModePlan PlanMode(const ModeRequest& request, FileSystem& fileSystem,
                  std::string_view decimalSeparator);

}  // namespace velloran
