#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/velloran_core.h"

// What a decided plan will do with each chosen file, as the preview shows it
// and as "Alles oder nichts" weighs it.
namespace velloran {

enum class RowState : std::uint8_t {
    Rename,        // gets its new name
    AlreadyNamed,  // bears its new name already
    Refused,       // keeps its name: the plan refuses the new one
    Missing,       // no file bears the path (the cache: no file the key)
    NoNumber,      // no digit in its name: nothing is asked of it
    SameFile,      // chosen again: it fares as its first choice
};

RowState StateOf(const PlannedRename& entry);

// Refused and missing files: what the preview's filter shows.
bool IsProblem(RowState state);

// The state in a few German words: "wird umbenannt", "abgelehnt: der Name
// ist belegt", "dieselbe Datei wie Zeile 3" (rows count from 1).
std::string StateText(const PlannedRename& entry);

struct StateCounts {
    std::size_t files = 0;  // every entry but the files chosen again
    std::size_t rename = 0;
    std::size_t alreadyNamed = 0;
    std::size_t refused = 0;
    std::size_t missing = 0;
    std::size_t noNumber = 0;
    std::size_t sameFile = 0;
    std::size_t stopsAllOrNothing = 0;

    bool operator==(const StateCounts&) const = default;
};

StateCounts CountStates(const DecidedPlan& plan);

// "100.000 Dateien: 99.997 werden umbenannt, 2 abgelehnt, 1 fehlt.", the
// counts grouped by `separator`; states no file is in are left out.
std::string CountsText(const StateCounts& counts, std::string_view separator);

}  // namespace velloran
