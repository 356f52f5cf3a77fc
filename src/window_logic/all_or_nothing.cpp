#include "window_logic/all_or_nothing.h"

#include "core/velloran_core.h"
#include "window_logic/row_state.h"
#include "window_logic/window_texts.h"

namespace velloran {

std::vector<std::string> NothingRenamedLines(const DecidedPlan& plan, std::string_view separator) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < plan.Size(); ++i) {
        if (!StopsAllOrNothing(plan, i)) continue;
        std::string line = plan[i].oldPath + ": " + StateText(plan[i]);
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

std::string TakenBackLine(const UndoOutcome& takenBack, std::string_view separator) {
    const std::size_t restored = takenBack.Restored();
    const std::size_t left = takenBack.plan.Size() - restored;
    std::string line = "Alles oder nichts: " + FilesText(restored, separator) +
                       (restored == 1 ? " hat ihren" : " haben ihre") + " alten Namen zurück";
    if (left > 0) {
        line += "; " + GroupedNumber(left, separator) +
                (left == 1 ? " behält ihren neuen" : " behalten ihre neuen") + " (" +
                TextOf(UiText::HistoryMenuPath) + ")";
    }
    return line + ".";
}

}  // namespace velloran
