/*
 * Turns a run's counts into the closing lines of its log. The reasons come first, a line each, in
 * the order the counts hold them; then one sentence grows clause by clause and is handed whole to
 * the text for how the run ended. Nothing is counted here.
 */
#include "window_logic/run_summary.h"

#include "window_logic/window_texts.h"

namespace velloran {

namespace {

// The line of how the run ended, around its counts.
std::string EndingLine(RunEnding end, const std::string& counts) {
    switch (end) {
        case RunEnding::Finished:
            break;
        case RunEnding::Cancelled:
            return TextOf(CoreText::Cancelled, {counts}) + ".";
        case RunEnding::Failed:
            return TextOf(UiText::RunFailed, {counts});
        case RunEnding::Stopped:
            return TextOf(UiText::RunStopped, {counts});
    }
    // Finished breaks out of the switch to here, so a value outside the enumeration would be
    // worded as finished too, and no path lacks a return.
    return TextOf(UiText::RunFinished, {counts});
}

}  // namespace

std::vector<std::string> SummaryLines(const RunCounts& counts, RunEnding end,
                                      std::string_view separator) {
    std::vector<std::string> lines;
    for (const ReasonCount& reason : counts.reasons) {
        lines.push_back(TextOf(UiText::NotRenamedFor,
                               {FilesText(reason.count, separator), ReasonText(reason.reason)}));
    }
    std::string line =
        TextOf(CoreText::RenamedAndNot,
               {FilesText(counts.renamed, separator), GroupedNumber(counts.notRenamed, separator)});
    // From here on a clause appears only for a count above zero; the renamed and not renamed files
    // are told even at zero.
    if (counts.notFound > 0) {
        line += TextOf(UiText::AlsoNotFound, {GroupedNumber(counts.notFound, separator)});
    }
    if (counts.alreadyNamed > 0) {
        line += CountedText(UiText::OneBoreItsName, UiText::ManyBoreTheirNames, counts.alreadyNamed,
                            separator);
    }
    if (counts.noNumber > 0) {
        line += TextOf(CoreText::AlsoNoNumber, {GroupedNumber(counts.noNumber, separator)});
    }
    if (counts.untouched > 0) {
        // Both wordings take the same two values: with 3 of 10 files untouched, the 3 and then the
        // total of 10.
        line += TextOf(
            counts.untouched == 1 ? UiText::OneLeftUntouched : UiText::ManyLeftUntouched,
            {GroupedNumber(counts.untouched, separator), FilesText(counts.total, separator)});
    }
    lines.push_back(EndingLine(end, line));
    return lines;
}

}  // namespace velloran
