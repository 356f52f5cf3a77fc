#pragma once

#include <string_view>

namespace velloran {

// Whether the name matches the pattern: "*" stands for any run of
// characters, none included, "?" for one character; every other character
// stands for itself, letter case aside as SameNameAnyCase has it. A
// character is a UTF-8 code point, a byte that is no UTF-8 counting as one,
// so "?" also stands for "Ü".
bool MatchesWildcard(std::string_view name, std::string_view pattern);

}  // namespace velloran
