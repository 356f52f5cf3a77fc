/*
 * Reduces a finished run, or a dry run's plan, to one exit status.
 */
#include "exit_status.h"

namespace velloran::cli {

ExitStatus StatusOf(const RunResult& result) {
    // Tested before the outcomes: a cancelled run returns 130 even when some files failed.
    if (result.cancelled) return kCancelled;
    for (const RenameOutcome outcome : result.outcomes) {
        switch (outcome) {
            case RenameOutcome::Renamed:
            case RenameOutcome::AlreadyNamed:
            case RenameOutcome::Skipped:
                break;
            case RenameOutcome::Failed:
            case RenameOutcome::Stranded:
            case RenameOutcome::NotAttempted:
                // One such outcome decides: Renamed, Skipped, Failed gives 1.
                return kSomeNotRenamed;
        }
    }
    return kEveryFileAsAsked;
}

ExitStatus StatusOf(const RenamePlan& plan) {
    for (const PlannedRename& entry : plan.entries) {
        // NoNumber counts as success here, like Rename and AlreadyNamed.
        if (entry.verdict == PlanVerdict::Refused || entry.verdict == PlanVerdict::NotFound) {
            return kSomeNotRenamed;
        }
    }
    return kEveryFileAsAsked;
}

}  // namespace velloran::cli
