#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/os/file_system.h"
#include "core/plan/cache_index.h"
#include "core/plan/mode_plan.h"
#include "core/plan/rename_plan.h"

namespace velloran {

// Reads the entries of the index text (line 0 is the header; an empty line
// is no entry): each cached file (key + ".uxx" in the index's folder, a
// regular file or a link to one) that is there is offered the name its entry
// gives; a missing one, or a key that is not a bare name, is a NotFound
// entry. The plan's entries follow the file's order. intoGameFolders: a
// file whose name has the extension of a kind the game keeps in a folder of
// its own goes there (GameFolderOf), where the game has that folder beside
// the cache folder.
ModePlan PlanCacheRestore(const std::string& indexPath, IndexFile index, FileSystem& fileSystem,
                          bool intoGameFolders = false);

// The game's folder for a file of that name, by its extension (letter case
// aside): "System" for .u and .int, "Maps" for .unr, "Textures" for .utx,
// "Sounds" for .uax, "Music" for .umx; empty for any other.
std::string_view GameFolderOf(std::string_view name);

}  // namespace velloran
