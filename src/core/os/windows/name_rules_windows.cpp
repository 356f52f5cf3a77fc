/*
 * Answers from fixed rules what Windows accepts as a name or path, without asking the system.
 */
#include <algorithm>
#include <cstddef>
#include <string_view>

#include "core/os/folders.h"

namespace velloran::os {

namespace {

bool IsForbidden(char c) {
    // Without the cast, a signed char would make bytes from 0x80 up negative, so they would count
    // as control characters.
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

std::size_t LongestPath() {
    // The wide calls' limit for a long path, without its zero.
    constexpr std::size_t kWideUnits = 32767;
    // One UTF-16 unit takes at most three bytes in WTF-8, which gives 98301 bytes.
    return kWideUnits * 3;
}

char FolderSeparator() {
    return '\\';
}

}  // namespace velloran::os
