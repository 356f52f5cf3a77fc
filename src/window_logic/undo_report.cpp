/*
 * Words the end of an undo's log from its outcome: the notes first, then either a single line when
 * there was nothing to do, or the reasons and one closing sentence that gathers the counts.
 */
#include "window_logic/undo_report.h"

#include "window_logic/window_texts.h"

namespace velloran {

std::vector<std::string> UndoReport(const UndoOutcome& outcome, std::string_view separator) {
    std::vector<std::string> lines;
    for (const std::string& note : UndoNotes(outcome)) lines.push_back(note + ".");
    // The notes are already in the list by now, so they are told even when nothing was left to
    // take back.
    if (outcome.NothingToDo()) {
        lines.push_back(TextOf(CoreText::NothingLeftInJournal) + ".");
        return lines;
    }
    const RunCounts counts = outcome.Counts();
    for (const ReasonCount& reason : counts.reasons) {
        lines.push_back(TextOf(UiText::NotRenamedBackFor,
                               {FilesText(reason.count, separator), ReasonText(reason.reason)}));
    }
    const std::size_t restored = outcome.Restored();
    // The singular is for exactly 1; a count of 0 takes the plural, and this clause is written
    // even then.
    std::string line =
        TextOf(restored == 1 ? UiText::OneHasItsNameBack : UiText::ManyHaveTheirNamesBack,
               {FilesText(restored, separator)});
    if (counts.notRenamed > 0) {
        line += TextOf(UiText::AlsoNotBack, {GroupedNumber(counts.notRenamed, separator)});
    }
    if (outcome.linesBack > 0) {
        line +=
            CountedText(UiText::OneLineBack, UiText::ManyLinesBack, outcome.linesBack, separator);
    }
    if (counts.untouched > 0) {
        line += TextOf(UiText::UndoLeftUntouched, {GroupedNumber(counts.untouched, separator)});
    }
    // The whole sentence goes inside either text, so a cancelled undo still tells what it had
    // restored.
    lines.push_back(outcome.result.cancelled ? TextOf(CoreText::Cancelled, {line}) + "."
                                             : TextOf(UiText::UndoDone, {line}));
    return lines;
}

}  // namespace velloran
