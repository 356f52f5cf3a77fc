#pragma once

#include <string_view>

#include "core/os/file_system.h"

namespace velloran {

// Gives the file `from` of the folder the name `to` in the folder `into`
// (the same one, or another on its volume), never replacing anything. It takes the first way the folder's file system offers:
//   1. the system's no-replace rename;
//   2. without it, the new name as a second link, which fails when the name
//      exists, and the old name goes only then;
//   3. without links either (FAT and exFAT through FUSE), the new name
//      claimed with a new empty file that only a free name gets, and the file
//      renamed over that claim. This way leaves a short race, written down
//      where it is done.
// What a way turns out to lack is kept in the folder's `learned`, so a run
// asks for it once. A name that the file system forbids is refused with the
// system's own reason, never taken for a missing way. kNoError when done,
// else why not.
SystemError RenameWithoutReplacing(FolderHandle& folder, std::string_view from,
                                   FolderHandle& into, std::string_view to);

// The same within one folder.
inline SystemError RenameWithoutReplacing(FolderHandle& folder, std::string_view from,
                                          std::string_view to) {
    return RenameWithoutReplacing(folder, from, folder, to);
}

}  // namespace velloran
