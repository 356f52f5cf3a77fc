/*
 * Lays out past runs as a text table of fixed columns padded with spaces. HistoryText writes the
 * heading, then a row for each run in the order given, so the caller sorts. An empty list gives a
 * single sentence instead of a table.
 */
#include "cli/history.h"

#include <algorithm>

#include "cli/cli_texts.h"
#include "cli/output.h"
#include "cli/shown_path.h"
#include "core/velloran_core.h"

namespace velloran::cli {

namespace {

// Bytes that continue a UTF-8 character are not counted, so "ü", two bytes, fills one column. Text
// wider than the column stays whole and pushes the rest of its row right.
std::string PaddedRight(std::string text, std::size_t width) {
    // Counted in bytes: the words of this table are ASCII but for "ä" and "ü".
    const std::size_t shown = static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    if (shown < width) text.append(width - shown, ' ');
    return text;
}

std::string PaddedLeft(const std::string& text, std::size_t width) {
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

}  // namespace

std::string HistoryText(const std::vector<PastRun>& runs, std::string_view separator) {
    if (runs.empty()) return TextOf(CoreText::NoRunsYet) + "\n";
    // The widths 4, 19, 8, 9 and 24 must match those of the rows below, or the headings stand off
    // their columns.
    std::string text = PaddedLeft(TextOf(CliText::NumberColumn), 4) + "  " +
                       PaddedRight(TextOf(CoreText::StartColumn), 19) + "  " +
                       PaddedRight(TextOf(CliText::CommandColumn), 8) + "  " +
                       PaddedLeft(TextOf(CliText::FilesColumn), 9) + "  " +
                       PaddedRight(TextOf(CoreText::StateColumn), 24) + "  " +
                       TextOf(CoreText::FolderColumn) + "\n";
    for (const PastRun& run : runs) {
        const std::string when =
            run.started ? LocalTimeDisplay(*run.started) : TextOf(CliText::UnknownTime);
        std::string mode(ModeName(run.mode));
        if (run.program == journal::kFromWindow) mode += "*";
        text += PaddedLeft(std::to_string(run.number), 4) + "  " + PaddedRight(when, 19) + "  " +
                PaddedRight(mode, 8) + "  " + PaddedLeft(GroupedNumber(run.renamed, separator), 9) +
                "  " + PaddedRight(PastRunState(run), 24) + "  " + ShownPath(run.place) + "\n";
    }
    // The footnote explains the "*" after a command, so it appears when at least one row bears
    // that mark.
    if (std::any_of(runs.begin(), runs.end(),
                    [](const PastRun& run) { return run.program == journal::kFromWindow; })) {
        text += TextOf(CliText::InTheWindow);
    }
    return text;
}

}  // namespace velloran::cli
