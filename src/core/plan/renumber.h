#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/os/file_system.h"
#include "core/plan/number_settings.h"
#include "core/plan/rename_plan.h"

namespace velloran {

// Rename and renumber: the chosen files that hold a number are put in order
// of it and offered new names numbered 1, 2, 3... with the new prefix and
// leading zeros. The entries follow that order; names without a digit take
// no part. The files' folders are read on fileSystem (LocateFiles).
DecidedPlan PlanRenumber(const std::vector<std::string>& paths, const NumberSettings& settings,
                         std::string_view decimalSeparator, FileSystem& fileSystem);

}  // namespace velloran
