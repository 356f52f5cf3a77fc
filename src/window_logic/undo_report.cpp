#include "window_logic/undo_report.h"

#include "core/velloran_core.h"
#include "window_logic/run_summary.h"
#include "window_logic/window_texts.h"

namespace velloran {

std::vector<std::string> UndoReport(const UndoOutcome& outcome, std::string_view separator) {
    std::vector<std::string> lines;
    for (const std::string& note : UndoNotes(outcome)) lines.push_back(note + ".");
    if (outcome.NothingToDo()) {
        lines.push_back(
            "Nichts rückgängig zu machen: das Journal verzeichnet nichts, was noch nicht "
            "rückgängig gemacht ist.");
        return lines;
    }
    const RunSummary summary = SummarizeRun(outcome.plan, outcome.result);
    for (const auto& [reason, count] : summary.reasons) {
        lines.push_back(FilesText(count, separator) + " nicht zurückbenannt: " + reason);
    }
    const std::size_t restored = outcome.Restored();
    std::string line = outcome.result.cancelled ? "Abgebrochen: " : "Rückgängig gemacht: ";
    line += FilesText(restored, separator) + (restored == 1 ? " hat ihren" : " haben ihre") +
            " alten Namen zurück";
    if (summary.notRenamed > 0)
        line += ", " + GroupedNumber(summary.notRenamed, separator) + " nicht";
    if (outcome.linesBack > 0) {
        line += "; " + GroupedNumber(outcome.linesBack, separator) +
                (outcome.linesBack == 1 ? " Zeile ist" : " Zeilen sind") +
                " wieder in der cache.ini";
    }
    if (summary.untouched > 0) {
        line += "; " + GroupedNumber(summary.untouched, separator) +
                " noch nicht angefasst, ein zweites Rückgängigmachen macht weiter";
    }
    lines.push_back(line + ".");
    return lines;
}

}  // namespace velloran
