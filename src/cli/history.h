#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/velloran_core.h"

namespace velloran::cli {

// What velloran-cli history prints: a line per run, the newest first, with
// its number for undo N, when it began (the user's time), its command, how
// many files it renamed, whether it was undone or interrupted, and its
// folder (a cache run: its index). Counts grouped by `separator`.
std::string HistoryText(const std::vector<PastRun>& runs, std::string_view separator);

}  // namespace velloran::cli
