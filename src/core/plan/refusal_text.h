#pragma once

#include <string>

#include "core/plan/rename_plan.h"

namespace velloran {

// Why the plan refuses an entry, in a few German words for the user ("eine
// frühere Datei bekommt diesen Namen"), as the front ends show it.
std::string RefusalText(Refusal refusal);

}  // namespace velloran
