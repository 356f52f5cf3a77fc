#include "cache_restore.h"

namespace velloran {

void RestoreCacheNames(const std::string&, Log&) {}

}  // namespace velloran
