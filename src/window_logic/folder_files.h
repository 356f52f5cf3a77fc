#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/velloran_core.h"

// Which files a folder shows, and in which order: the same for the file
// dialog of the number modes and for a folder dropped onto the window.
namespace velloran {

// The order of names in a folder: digit runs by their value (img2 before
// img10), other characters with ASCII letter case aside, and where that
// leaves two names equal, their bytes. A strict total order.
bool NameOrderLess(std::string_view a, std::string_view b);

// Whether a folder shows the name: names that begin with "." are hidden, as
// Linux file managers hide them.
bool IsShownName(std::string_view name);

// Whether the name matches a pattern of a dialog's file-type filter: "*"
// stands for any run of characters, "?" for one; letter case aside, as the
// dialog lists names (MatchesWildcard).
bool MatchesPattern(std::string_view name, std::string_view pattern);

// The shown regular files directly in the folder (a path ending in the
// separator), links followed, in name order: bare names. Empty when the
// folder cannot be read.
std::vector<std::string> FilesOfFolder(FileSystem& fileSystem, const std::string& folder);

}  // namespace velloran
