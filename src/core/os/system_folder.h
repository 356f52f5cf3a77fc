#pragma once

#include <memory>
#include <string>

#include "core/os/file_system.h"

namespace velloran::os {

// Opens a folder of the system's file system for the renames of a run (a
// path ending in the separator, or empty for the current folder); null when
// it cannot be opened.
std::unique_ptr<FolderHandle> OpenFolder(const std::string& folder);

}  // namespace velloran::os
