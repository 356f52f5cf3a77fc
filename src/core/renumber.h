#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "log.h"

namespace velloran {

// Rename and renumber: the chosen files that hold a number are put in order
// of it and named afresh 1, 2, 3... with the new prefix and leading zeros.
void RenumberFiles(const std::vector<std::string>& paths, const std::string& NewPrefix,
                   int32_t MinLength, bool UseLastNumber, Log& log);

}  // namespace velloran
