#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/velloran_core.h"

// "Alles oder nichts": a run renames every chosen file or none. A plan that
// refuses any file does not start (StopsAllOrNothing); a run in which a
// rename fails on disk stops at its next safe point, and the core takes the
// renames it did back from the run's journal.
namespace velloran {

// The lines of a plan that "Alles oder nichts" kept from starting, as the
// core's check found it: each file that stops it, with why, then that
// nothing was renamed.
std::vector<std::string> NothingRenamedLines(const DecidedPlan& plan,
                                             const AllOrNothingCheck& check,
                                             std::string_view separator);

// The line after a run that stopped at a failure and was taken back.
std::string TakenBackLine(const UndoOutcome& takenBack, std::string_view separator);

}  // namespace velloran
