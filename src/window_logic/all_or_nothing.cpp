#include "window_logic/all_or_nothing.h"

#include "window_logic/row_state.h"
#include "window_logic/window_texts.h"

namespace velloran {

std::vector<std::string> NothingRenamedLines(const DecidedPlan& plan,
                                             const AllOrNothingCheck& check,
                                             std::string_view separator) {
    std::vector<std::string> lines;
    for (const std::size_t i : check.stopping) {
        std::string line = plan[i].oldPath + ": " + StateText(plan[i]);
        if (!plan[i].newName.empty()) line += " (" + plan[i].newName + ")";
        lines.push_back(std::move(line));
    }
    lines.push_back(TextOf(
        check.files == 1 ? UiText::OneStopsAllOrNothing : UiText::ManyStopAllOrNothing,
        {GroupedNumber(check.stopping.size(), separator), GroupedNumber(check.files, separator)}));
    return lines;
}

std::string TakenBackLine(const UndoOutcome& takenBack, std::string_view separator) {
    const std::size_t restored = takenBack.Restored();
    const std::size_t left = takenBack.Left();
    std::string line =
        TextOf(restored == 1 ? UiText::OneHasItsNameBack : UiText::ManyHaveTheirNamesBack,
               {FilesText(restored, separator)});
    if (left > 0) {
        line += TextOf(left == 1 ? UiText::OneKeepsItsNewName : UiText::ManyKeepTheirNewNames,
                       {GroupedNumber(left, separator), TextOf(UiText::HistoryMenuPath)});
    }
    return TextOf(UiText::AllOrNothingTakenBack, {line});
}

}  // namespace velloran
