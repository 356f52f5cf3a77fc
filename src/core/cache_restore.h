#pragma once

#include <string>

#include "log.h"

namespace velloran {

// Gives the cached files listed in the index file "cache.ini" their proper
// names back, within the index's own folder, and rewrites the index with only
// the entries whose files still bear their key. Logs each missing cached file
// and each one that could not be given its name. Raises EFOpenError when the
// index cannot be read (nothing done), EFCreateError or EWriteError when it
// cannot be rewritten (renames stay done, the index stays as it was).
void RestoreCacheNames(const std::string& IndexPath, Log& log);

}  // namespace velloran
