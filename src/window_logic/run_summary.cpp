#include "window_logic/run_summary.h"

#include <algorithm>

#include "core/velloran_core.h"
#include "window_logic/window_texts.h"

namespace velloran {

namespace {

// Why an entry kept its name, in words: the system's for a call that
// failed, else the plan's refusal. An entry the plan let through whose file
// was not there when the run looked has the words of a missing file. Files
// are counted by these words, so that a name the plan found taken and one
// taken only when the run came to it count as one reason.
std::string ReasonOf(const PlannedRename& entry, const FileOutcome& outcome) {
    if (outcome.error != kNoError) return os::ReasonText(outcome.error);
    if (entry.verdict == PlanVerdict::Refused) return RefusalText(entry.refusal);
    return os::ReasonText(os::NoSuchFileError());
}

}  // namespace

RunSummary SummarizeRun(const DecidedPlan& plan, const RunResult& result) {
    RunSummary summary;
    summary.total = plan.Size();
    summary.cancelled = result.cancelled;
    std::vector<std::pair<std::string, std::size_t>>& reasons = summary.reasons;
    for (std::size_t i = 0; i < plan.Size(); ++i) {
        const FileOutcome& outcome = result.outcomes[i];
        switch (outcome.kind) {
            case RenameOutcome::Renamed:
                ++summary.renamed;
                continue;
            case RenameOutcome::AlreadyNamed:
                ++summary.alreadyNamed;
                continue;
            case RenameOutcome::Skipped:
                ++summary.noNumber;
                continue;
            case RenameOutcome::NotAttempted:
                ++summary.untouched;
                continue;
            case RenameOutcome::SameFile:
                // A file chosen again is one file: counted once, at its
                // first choice.
                --summary.total;
                continue;
            case RenameOutcome::Failed:
            case RenameOutcome::Stranded:
                break;
        }
        if (ReportedNotFound(plan, result, i)) {
            ++summary.notFound;
            continue;
        }
        ++summary.notRenamed;
        const std::string reason = ReasonOf(plan[i], outcome);
        const auto known = std::find_if(reasons.begin(), reasons.end(), [&](const auto& counted) {
            return counted.first == reason;
        });
        if (known != reasons.end()) {
            ++known->second;
        } else {
            reasons.emplace_back(reason, 1);
        }
    }
    return summary;
}

std::vector<std::string> SummaryLines(const RunSummary& summary, RunEnding end,
                                      std::string_view separator) {
    std::vector<std::string> lines;
    for (const auto& [reason, count] : summary.reasons) {
        lines.push_back(TextOf(UiText::NotRenamedBecause, {FilesText(count, separator), reason}));
    }
    std::string line = TextOf(
        UiText::RenamedAndNot,
        {FilesText(summary.renamed, separator), GroupedNumber(summary.notRenamed, separator)});
    if (summary.notFound > 0)
        line += ", " + TextOf(UiText::NotFoundCount, {GroupedNumber(summary.notFound, separator)});
    if (summary.alreadyNamed > 0) {
        line += ", " +
                CountText(summary.alreadyNamed, UiText::HadNameOne, UiText::HadNameMany, separator);
    }
    if (summary.noNumber > 0)
        line += ", " + TextOf(UiText::NoNumberCount, {GroupedNumber(summary.noNumber, separator)});
    if (summary.untouched > 0) {
        line += "; " + TextOf(summary.untouched == 1 ? UiText::LeftUntouchedOne
                                                     : UiText::LeftUntouchedMany,
                              {GroupedNumber(summary.untouched, separator),
                               FilesText(summary.total, separator)});
    }
    const UiText ending = end == RunEnding::Failed      ? UiText::EndedWithError
                          : end == RunEnding::Cancelled ? UiText::Cancelled
                          : end == RunEnding::Stopped   ? UiText::StoppedAfterError
                                                        : UiText::Done;
    lines.push_back(TextOf(ending, {line}) + ".");
    return lines;
}

}  // namespace velloran
