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
    lines.push_back(TextOf(counts.files == 1 ? UiText::AllOrNothingNothingRenamedOne
                                             : UiText::AllOrNothingNothingRenamedMany,
                           {GroupedNumber(counts.stopsAllOrNothing, separator),
                            GroupedNumber(counts.files, separator)}));
    return lines;
}

std::string TakenBackLine(const UndoOutcome& takenBack, std::string_view separator) {
    const std::size_t restored = takenBack.Restored();
    const std::size_t left = takenBack.plan.Size() - restored;
    std::string line = TextOf(restored == 1 ? UiText::OldNameBackOne : UiText::OldNameBackMany,
                              {FilesText(restored, separator)});
    if (left > 0) {
        line += "; " + TextOf(left == 1 ? UiText::KeepNewOne : UiText::KeepNewMany,
                              {GroupedNumber(left, separator), TextOf(UiText::HistoryMenuPath)});
    }
    return TextOf(UiText::AllOrNothingLine, {line}) + ".";
}

}  // namespace velloran
