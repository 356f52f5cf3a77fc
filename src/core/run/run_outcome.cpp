/*
 * Turns a run's outcomes into counts and reasons, and a plan into the list of entries that would
 * stop an all-or-nothing run. CountRun builds on CountOutcomes: it takes the counts by kind, then
 * goes through the failed and stranded entries again with the plan, to set the cache's missing
 * files apart and group the rest by reason text. Plan and result are only read, and must match
 * entry for entry.
 */
#include "core/run/run_outcome.h"

#include <algorithm>

#include "core/os/system_errors.h"
#include "core/plan/refusal_text.h"
#include "core/run/report.h"
#include "core/run/run_status.h"

namespace velloran {

// Makes sense only for a Failed or Stranded entry: a renamed one has neither error nor refusal and
// would come out as a missing file.
KeptReason KeptReasonOf(const PlannedRename& entry, const FileOutcome& outcome) {
    if (outcome.error != kNoError) return {outcome.error, Refusal::None};
    if (entry.verdict == PlanVerdict::Refused) return {kNoError, entry.refusal};
    return {os::NoSuchFileError(), Refusal::None};
}

std::string ReasonText(const KeptReason& reason) {
    if (reason.error != kNoError) return os::ReasonText(reason.error);
    return RefusalText(reason.refusal);
}

RunCounts CountOutcomes(const RunResult& result) {
    RunCounts counts;
    // Starts from all entries and loses one per SameFile below: 5 entries with 2 repeats give a
    // total of 3.
    counts.total = result.outcomes.size();
    counts.cancelled = result.cancelled;
    for (const FileOutcome& outcome : result.outcomes) {
        switch (outcome.kind) {
            case RenameOutcome::Renamed:
                ++counts.renamed;
                break;
            case RenameOutcome::AlreadyNamed:
                ++counts.alreadyNamed;
                break;
            case RenameOutcome::Skipped:
                ++counts.noNumber;
                break;
            case RenameOutcome::NotAttempted:
                ++counts.untouched;
                break;
            case RenameOutcome::SameFile:
                // A file chosen again is one file: counted once, at its
                // first choice.
                --counts.total;
                break;
            case RenameOutcome::Failed:
            case RenameOutcome::Stranded:
                ++counts.notRenamed;
                break;
        }
    }
    return counts;
}

RunCounts CountRun(const DecidedPlan& plan, const RunResult& result) {
    RunCounts counts = CountOutcomes(result);
    std::vector<std::string> words;  // of counts.reasons, in its order
    for (std::size_t i = 0; i < plan.Size(); ++i) {
        const FileOutcome& outcome = result.outcomes[i];
        if (outcome.kind != RenameOutcome::Failed && outcome.kind != RenameOutcome::Stranded) {
            continue;
        }
        if (ReportedNotFound(plan, result, i)) {
            // CountOutcomes counted this entry as not renamed, so it moves from one count to the
            // other and the sum still equals total.
            --counts.notRenamed;
            ++counts.notFound;
            continue;
        }
        const KeptReason reason = KeptReasonOf(plan[i], outcome);
        const std::string text = ReasonText(reason);
        const auto known = std::find(words.begin(), words.end(), text);
        if (known != words.end()) {
            // Both vectors grow together, so a position in words is valid in reasons; the first
            // KeptReason met stands for its group.
            ++counts.reasons[static_cast<std::size_t>(known - words.begin())].count;
        } else {
            words.push_back(text);
            counts.reasons.push_back({reason, 1});
        }
    }
    return counts;
}

AllOrNothingCheck CheckAllOrNothing(const DecidedPlan& plan) {
    AllOrNothingCheck check;
    for (std::size_t i = 0; i < plan.Size(); ++i) {
        if (StopsAllOrNothing(plan, i)) check.stopping.push_back(i);
        if (plan[i].verdict != PlanVerdict::SameFile) ++check.files;
    }
    return check;
}

}  // namespace velloran
