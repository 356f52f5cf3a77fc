#include "cli/history.h"

#include <algorithm>

#include "cli/output.h"
#include "cli/shown_path.h"
#include "core/velloran_core.h"

namespace velloran::cli {

namespace {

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

std::string HistoryText(const std::vector<PastRun>& runs) {
    if (runs.empty()) return "Noch keine Läufe aufgezeichnet\n";
    std::string text = PaddedLeft("Nr.", 4) + "  " + PaddedRight("Beginn", 19) + "  " +
                       PaddedRight("Befehl", 8) + "  " + PaddedLeft("Dateien", 9) + "  " +
                       PaddedRight("Zustand", 24) + "  Ordner\n";
    for (const PastRun& run : runs) {
        const std::string when = run.started ? LocalTimeDisplay(*run.started) : "?";
        std::string mode(ModeName(run.mode));
        if (run.program == journal::kFromWindow) mode += "*";
        text += PaddedLeft(std::to_string(run.number), 4) + "  " + PaddedRight(when, 19) + "  " +
                PaddedRight(mode, 8) + "  " + PaddedLeft(GroupedCount(run.renamed), 9) + "  " +
                PaddedRight(PastRunState(run), 24) + "  " + ShownPath(run.place) + "\n";
    }
    if (std::any_of(runs.begin(), runs.end(),
                    [](const PastRun& run) { return run.program == journal::kFromWindow; })) {
        text += "* im Fenster\n";
    }
    return text;
}

}  // namespace velloran::cli
