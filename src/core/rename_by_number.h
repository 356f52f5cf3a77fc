#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "log.h"

namespace velloran {

// Rename in place: every chosen file whose bare name holds a digit gets the
// new prefix (or keeps its own when NewPrefix is empty), the number of its
// name padded with zeros to MinLength, and the rest of its old name.
void RenameByNumber(const std::vector<std::string>& paths, const std::string& NewPrefix,
                    int32_t MinLength, bool UseLastNumber, Log& log);

}  // namespace velloran
