#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/os/file_system.h"

// Paths and names as the system has them: its folder separator, the bare
// names it allows, how long a path may be, where a folder is, and its
// folders opened for a run.
namespace velloran {

struct PathParts {
    std::string folder;  // up to and including the last separator; may be empty
    std::string name;    // the bare file name after it
};

// Splitting a path into its folder and its bare name, at the system's
// folder separator.
PathParts StripFolder(const std::string& path);

// Where the bare name of path starts: one past its last separator, or 0.
std::size_t NameStart(std::string_view path);

}  // namespace velloran

namespace velloran::os {

// The character that separates folders in a path ('/' on Linux, '\' on
// Windows). The only place that knows it.
char FolderSeparator();

// Whether the system lets a file bear the name in its own folder: not
// empty, not "." or "..", no folder separator and no zero byte; on Windows
// also none of the characters it forbids in every name (< > : " / \ | ? *
// and the control characters), and no dot or blank at the end, which it
// would drop. A file system may refuse more (":" on FAT): that shows when
// the rename is tried.
bool IsLegalName(std::string_view name);

// Whether a name may end in a carriage return: Linux lets it, Windows
// forbids every control character. Where it may not, a CR before the line
// feed of a list of paths ends the line with it (a list written on Windows).
bool NameMayEndInCarriageReturn();

// The longest path, in bytes, that the system's calls take: PATH_MAX less
// its zero byte on Linux; on Windows 32,767 UTF-16 units of up to three
// bytes each. A longer one names no file.
std::size_t LongestPath();

// The absolute path of a folder as a plan names it (empty: the current
// folder), links resolved, ending in the separator; nullopt when the folder
// is not there.
std::optional<std::string> AbsoluteFolder(const std::string& folder);

// Opens a folder of the system's file system for the renames of a run (a
// path ending in the separator, or empty for the current folder); null when
// it cannot be opened.
std::unique_ptr<FolderHandle> OpenFolder(const std::string& folder);

}  // namespace velloran::os
