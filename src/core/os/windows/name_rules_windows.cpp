/*
 * Decides whether a string can be a file name on Windows; a final dot or space is refused because
 * Win32 calls strip it.
 */
#include <algorithm>
#include <string_view>

#include "core/os/name_rules.h"

namespace velloran::os {

namespace {

// Without the cast, bytes from 0x80 up could be negative and pass for control characters.
bool IsForbidden(char c) {
    return static_cast<unsigned char>(c) < 32 ||
           std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos;
}

}  // namespace

bool IsLegalName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           std::none_of(name.begin(), name.end(), IsForbidden) && name.back() != '.' &&
           name.back() != ' ';
}

bool NameMayEndInCarriageReturn() {
    return false;
}

}  // namespace velloran::os
