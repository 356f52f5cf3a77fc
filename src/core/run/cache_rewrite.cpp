#include "core/run/cache_rewrite.h"

namespace velloran {

bool KeyNoLongerBorne(const DecidedPlan& plan, const RunResult& result, std::size_t entry) {
    const PlannedRename& planned = plan[entry];
    if (planned.verdict == PlanVerdict::NotFound) return false;
    const std::size_t holder = planned.sameAs != kNoEntry ? planned.sameAs : entry;
    const RenameOutcome outcome = result.outcomes[holder].kind;
    return outcome == RenameOutcome::Renamed || outcome == RenameOutcome::Stranded;
}

std::vector<IndexLineSpan> RemovedLines(const ModePlan& plan, const RunResult& result) {
    std::vector<IndexLineSpan> removed;
    for (std::size_t i = 0; i < plan.plan.Size(); ++i) {
        if (KeyNoLongerBorne(plan.plan, result, i)) removed.push_back(plan.cacheIndex->lineOf[i]);
    }
    return removed;
}

std::string RemainingIndex(const CacheIndex& index, const std::vector<IndexLineSpan>& removed) {
    const std::string& text = index.file.text;
    std::string remaining;
    remaining.reserve(text.size());
    std::size_t kept = 0;  // the bytes before this one are dealt with
    // Lines must come in rising order without overlap, as the gap before each is copied by
    // subtraction. A line at offset 10, length 5, break 2 copies bytes up to 9 and resumes at 17.
    for (const IndexLineSpan& line : removed) {
        remaining.append(text, kept, line.offset - kept);
        kept = line.offset + line.length + line.breakLength;
    }
    return remaining.append(text, kept);
}

}  // namespace velloran
