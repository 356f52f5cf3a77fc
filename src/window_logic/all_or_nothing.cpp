/*
 * Decides and words the outcome of an all-or-nothing run at two stages. Before the run, the plan
 * alone tells which files stop it; afterwards, the plan and the result together tell whether a
 * rename failed on disk. The texts are returned to the caller, and nothing is logged or renamed
 * here.
 */
#include "window_logic/all_or_nothing.h"

#include "window_logic/row_state.h"
#include "window_logic/window_texts.h"

namespace velloran {

std::vector<std::string> NothingRenamedLines(const DecidedPlan& plan, std::string_view separator) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < plan.Size(); ++i) {
        if (!StopsAllOrNothing(plan, i)) continue;
        std::string line = plan[i].oldPath + ": " + StateText(plan[i]);
        // A file without a planned new name gets its path and state alone, with no empty brackets.
        if (!plan[i].newName.empty()) line += " (" + plan[i].newName + ")";
        lines.push_back(std::move(line));
    }
    const StateCounts counts = CountStates(plan);
    lines.push_back("Alles oder nichts: nichts umbenannt, denn " +
                    GroupedNumber(counts.stopsAllOrNothing, separator) + " von " +
                    GroupedNumber(counts.files, separator) +
                    (counts.files == 1 ? " Datei bekäme" : " Dateien bekämen") +
                    " ihren neuen Namen nicht.");
    return lines;
}

bool RenameFailed(const DecidedPlan& plan, const RunResult& result, std::size_t entry) {
    // Outcomes and plan share their index, so the result must come from this very plan.
    const RenameOutcome kind = result.outcomes[entry].kind;
    return plan[entry].verdict == PlanVerdict::Rename &&
           (kind == RenameOutcome::Failed || kind == RenameOutcome::Stranded);
}

bool AnyRenameFailed(const DecidedPlan& plan, const RunResult& result) {
    for (std::size_t i = 0; i < plan.Size(); ++i) {
        if (RenameFailed(plan, result, i)) return true;
    }
    return false;
}

std::string RenamesStayLine(std::size_t renamed, std::string_view separator) {
    if (renamed == 0)
        return "Alles oder nichts: nach dem Fehler angehalten; keine Datei war umbenannt.";
    return "Alles oder nichts: nach dem Fehler angehalten; " +
           (renamed == 1 ? std::string("die schon umbenannte Datei behält ihren")
                         : "die " + GroupedNumber(renamed, separator) +
                               " schon umbenannten Dateien behalten ihre") +
           " neuen Namen.";
}

}  // namespace velloran
