#pragma once

#include <cstdio>

namespace velloran::os {

// Puts what the system holds of the file's written data on the disk. The
// stream must be flushed first. False on failure.
bool SyncFile(std::FILE* file);

}  // namespace velloran::os
