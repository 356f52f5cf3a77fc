#include "window_logic/run_summary.h"

#include "window_logic/window_texts.h"

namespace velloran {

namespace {

UiText EndingText(RunEnding end) {
    switch (end) {
        case RunEnding::Finished:
            break;
        case RunEnding::Cancelled:
            return UiText::RunCancelled;
        case RunEnding::Failed:
            return UiText::RunFailed;
        case RunEnding::Stopped:
            return UiText::RunStopped;
    }
    return UiText::RunFinished;
}

}  // namespace

std::vector<std::string> SummaryLines(const RunCounts& counts, RunEnding end,
                                      std::string_view separator) {
    std::vector<std::string> lines;
    for (const ReasonCount& reason : counts.reasons) {
        lines.push_back(TextOf(UiText::NotRenamedFor,
                               {FilesText(reason.count, separator), ReasonText(reason.reason)}));
    }
    std::string line = TextOf(UiText::RunCounted, {FilesText(counts.renamed, separator),
                                                   GroupedNumber(counts.notRenamed, separator)});
    if (counts.notFound > 0) {
        line += TextOf(UiText::AlsoNotFound, {GroupedNumber(counts.notFound, separator)});
    }
    if (counts.alreadyNamed > 0) {
        line += CountedText(UiText::OneBoreItsName, UiText::ManyBoreTheirNames, counts.alreadyNamed,
                            separator);
    }
    if (counts.noNumber > 0) {
        line += TextOf(UiText::AlsoNoNumber, {GroupedNumber(counts.noNumber, separator)});
    }
    if (counts.untouched > 0) {
        line += TextOf(counts.untouched == 1 ? UiText::OneLeftUntouched : UiText::ManyLeftUntouched,
                       {GroupedNumber(counts.untouched, separator), FilesText(counts.total, separator)});
    }
    lines.push_back(TextOf(EndingText(end), {line}));
    return lines;
}

}  // namespace velloran
