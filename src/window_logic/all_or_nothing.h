#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/plan/rename_plan.h"
#include "core/run/executor.h"

// "Alles oder nichts": a run renames every chosen file or none. A plan that
// refuses any file does not start (StopsAllOrNothing); a run in which a
// rename fails on disk stops at its next safe point, and the renames it did
// are to be taken back (RunServices::takeBack).
namespace velloran {

// The lines of a plan that "Alles oder nichts" keeps from starting: each
// file that stops it, with why, then that nothing was renamed.
std::vector<std::string> NothingRenamedLines(const DecidedPlan& plan, std::string_view separator);

// Whether a rename that the plan let through failed on disk.
bool RenameFailed(const DecidedPlan& plan, const RunResult& result, std::size_t entry);
bool AnyRenameFailed(const DecidedPlan& plan, const RunResult& result);

// The line after a run that stopped at a failure, where nothing took its
// renames back.
std::string RenamesStayLine(std::size_t renamed, std::string_view separator);

}  // namespace velloran
