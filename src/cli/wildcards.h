#pragma once

#include <string>
#include <string_view>

// The wildcards of Windows programs, which expand them in their file
// arguments themselves (cmd.exe hands "*.jpg" over as it was typed, quoted
// or not): "*" stands for any run of characters, none included, "?" for one
// character, in the last part of a path only. As in cmd, a pattern ending
// in ".*" also matches names without a dot ("*.*" matches every name).
namespace velloran::cli {

// Where the last part of the path begins: after its last separator, or
// after the colon of a drive ("C:*.jpg").
std::size_t LastPartStart(std::string_view path, char separator);

// Whether the text holds "*" or "?".
bool HoldsWildcard(std::string_view text);

// Whether the name matches the pattern as cmd matches it: as
// MatchesWildcard does, letter case aside, and a pattern ending in ".*"
// also without that end where the name has no dot.
bool MatchesLikeCmd(std::string_view name, std::string_view pattern);

}  // namespace velloran::cli
