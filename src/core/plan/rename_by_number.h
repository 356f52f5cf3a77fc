#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/os/file_system.h"
#include "core/plan/number_settings.h"
#include "core/plan/rename_plan.h"

namespace velloran {

// Rename in place: every chosen file whose bare name holds a digit is
// offered the new prefix (or its own when newPrefix is empty), the number of
// its name padded with zeros to minLength, and the rest of its old name. The
// entries follow the chosen order; a name without a digit is a NoNumber entry.
// The files' folders are read on fileSystem (DecideConflicts).
DecidedPlan PlanRenameByNumber(const std::vector<std::string>& paths,
                               const NumberSettings& settings, std::string_view decimalSeparator,
                               FileSystem& fileSystem);

}  // namespace velloran
