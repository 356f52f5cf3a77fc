#pragma once

#include <string_view>

#include "core/os/file_system.h"

namespace velloran {

// Gives the file `from` the name `to` in the folder, never replacing
// anything. Where the file system cannot rename without replacing, the file
// gets its new name as a second link, which fails when the name exists, and
// loses the old one only then. kNoError when done, else why not.
SystemError RenameWithoutReplacing(FolderHandle& folder, std::string_view from,
                                   std::string_view to);

}  // namespace velloran
