#pragma once

#include <string>

#include "log.h"

namespace velloran {

// Gives the cached files listed in the index file "cache.ini" their proper
// names back and rewrites the index.
void RestoreCacheNames(const std::string& IndexPath, Log& log);

}  // namespace velloran
