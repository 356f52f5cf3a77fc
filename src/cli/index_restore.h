#pragma once

#include <string>
#include <string_view>

#include "journal.h"

namespace velloran::cli {

// The index with the lines that a cache run took out put back. When the
// index is still exactly as the run left it, each line goes back where it
// stood, so the index is again byte for byte as the run read it. When
// another program changed it since, the lines it lacks are added at the end
// of its text (before a zero byte, which ends the text for the game), each
// with its own line break; every byte that is there stays.
std::string RestoredIndex(std::string_view current, const Journal& journal);

}  // namespace velloran::cli
