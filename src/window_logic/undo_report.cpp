#include "window_logic/undo_report.h"

#include "core/velloran_core.h"
#include "window_logic/run_summary.h"
#include "window_logic/window_texts.h"

namespace velloran {

std::vector<std::string> UndoReport(const UndoOutcome& outcome, std::string_view separator) {
    std::vector<std::string> lines;
    for (const std::string& note : UndoNotes(outcome)) lines.push_back(note + ".");
    if (outcome.NothingToDo()) {
        lines.push_back(TextOf(UiText::NothingToUndoJournal));
        return lines;
    }
    const RunSummary summary = SummarizeRun(outcome.plan, outcome.result);
    for (const auto& [reason, count] : summary.reasons) {
        lines.push_back(
            TextOf(UiText::NotRenamedBackBecause, {FilesText(count, separator), reason}));
    }
    const std::size_t restored = outcome.Restored();
    std::string line = TextOf(restored == 1 ? UiText::OldNameBackOne : UiText::OldNameBackMany,
                              {FilesText(restored, separator)});
    if (summary.notRenamed > 0)
        line += ", " + TextOf(UiText::NotCount, {GroupedNumber(summary.notRenamed, separator)});
    if (outcome.linesBack > 0) {
        line += "; " + CountText(outcome.linesBack, UiText::LinesBackOne, UiText::LinesBackMany,
                                 separator);
    }
    if (summary.untouched > 0) {
        line += "; " + TextOf(UiText::UndoGoesOn, {GroupedNumber(summary.untouched, separator)});
    }
    lines.push_back(TextOf(outcome.result.cancelled ? UiText::Cancelled : UiText::Undone, {line}) +
                    ".");
    return lines;
}

}  // namespace velloran
