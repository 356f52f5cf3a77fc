#pragma once

#include <cstddef>
#include <string_view>

namespace velloran::os {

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

}  // namespace velloran::os
