#pragma once

#include <string>

#include "core/journal/journal_store.h"

namespace velloran {

// How a run of the history stands, in words, as every front end lists it:
// "unterbrochen", "läuft", "rückgängig gemacht", "teils rückgängig gemacht"
// and their pairs; "-" for a run that finished and stands as it left things.
std::string PastRunState(const PastRun& run);

}  // namespace velloran
