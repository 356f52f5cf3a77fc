/*
 * Judges a run or a plan as an exit status, and decides which entries keep an all-or-nothing run
 * from starting.
 */
#include "core/run/run_status.h"

namespace velloran {

ExitStatus StatusOf(const RunResult& result) {
    // A cancel outweighs failures: a cancelled run with failed files still gives kCancelled.
    if (result.cancelled) return kCancelled;
    for (const FileOutcome& outcome : result.outcomes) {
        switch (outcome.kind) {
            case RenameOutcome::Renamed:
            case RenameOutcome::AlreadyNamed:
            case RenameOutcome::Skipped:
            case RenameOutcome::SameFile:
                break;
            case RenameOutcome::Failed:
            case RenameOutcome::Stranded:
            case RenameOutcome::NotAttempted:
                return kSomeNotRenamed;
        }
    }
    return kEveryFileAsAsked;
}

// Judges the plan alone, so a file it let through may still fail on disk. A missing file counts in
// every mode here, though StopsAllOrNothing lets the cache's pass.
ExitStatus StatusOf(const DecidedPlan& plan) {
    for (const PlannedRename& entry : plan.Entries()) {
        if (entry.verdict == PlanVerdict::Refused || entry.verdict == PlanVerdict::NotFound) {
            return kSomeNotRenamed;
        }
    }
    return kEveryFileAsAsked;
}

bool StopsAllOrNothing(const DecidedPlan& plan, std::size_t entry) {
    const PlanVerdict verdict = plan[entry].verdict;
    return verdict == PlanVerdict::Refused ||
           (verdict == PlanVerdict::NotFound && plan.Kind() != PlanKind::CacheRestore);
}

std::size_t RenamedCount(const RunResult& result) {
    std::size_t renamed = 0;
    for (const FileOutcome& outcome : result.outcomes) {
        // AlreadyNamed files are left out, as nothing was done to them.
        if (outcome.kind == RenameOutcome::Renamed) ++renamed;
    }
    return renamed;
}

}  // namespace velloran
