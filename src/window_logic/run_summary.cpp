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
        lines.push_back(FilesText(count, separator) + " nicht umbenannt: " + reason);
    }
    std::string line = end == RunEnding::Failed      ? "Mit Fehler beendet: "
                       : end == RunEnding::Cancelled ? "Abgebrochen: "
                       : end == RunEnding::Stopped   ? "Nach einem Fehler angehalten: "
                                                     : "Fertig: ";
    line += FilesText(summary.renamed, separator) + " umbenannt, " +
            GroupedNumber(summary.notRenamed, separator) + " nicht umbenannt";
    if (summary.notFound > 0)
        line += ", " + GroupedNumber(summary.notFound, separator) + " nicht gefunden";
    if (summary.alreadyNamed > 0) {
        line += ", " + GroupedNumber(summary.alreadyNamed, separator) +
                (summary.alreadyNamed == 1 ? " trug" : " trugen") + " ihren Namen schon";
    }
    if (summary.noNumber > 0)
        line += ", " + GroupedNumber(summary.noNumber, separator) + " ohne Zahl";
    if (summary.untouched > 0) {
        line += "; " + GroupedNumber(summary.untouched, separator) + " von " +
                FilesText(summary.total, separator) +
                (summary.untouched == 1 ? " blieb" : " blieben") + " unbearbeitet";
    }
    lines.push_back(line + ".");
    return lines;
}

}  // namespace velloran
