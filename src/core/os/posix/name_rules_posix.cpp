/*
 * Answers what POSIX allows in a single name and a path.
 */
#include <climits>
#include <cstddef>
#include <string_view>

#include "core/os/folders.h"

namespace velloran::os {

bool IsLegalName(std::string_view name) {
    // The length 2 keeps the NUL in the set; without it the literal would end there.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

bool NameMayEndInCarriageReturn() {
    return true;
}

std::size_t LongestPath() {
    return PATH_MAX - 1;
}

char FolderSeparator() {
    return '/';
}

}  // namespace velloran::os
