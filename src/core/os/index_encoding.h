#pragma once

#include <string>
#include <string_view>

namespace velloran::os {

// A key or a file name, as an entry of the cache index gives it, made a name
// of the program. On Windows the programs that write the index write it in
// the system's ANSI code page, and the program's names are WTF-8 there, so
// the bytes are converted; elsewhere they are the name as they stand. Only
// the entries' fields are converted: the index itself stays as it was read,
// so that its rewrite keeps every other byte.
std::string NameFromIndex(std::string_view bytes);

}  // namespace velloran::os
