#include "window_logic/run_history.h"

#include "core/velloran_core.h"
#include "window_logic/run_controller.h"
#include "window_logic/window_texts.h"

namespace velloran {

namespace {

int ItemOf(PlanKind kind) {
    switch (kind) {
        case PlanKind::RenameByNumber:
            return kRenameItem;
        case PlanKind::Renumber:
            return kRenumberItem;
        case PlanKind::CacheRestore:
            return kCacheItem;
        case PlanKind::Undo:
            break;
    }
    return kRenameItem;
}

std::string ModeOf(const PastRun& run) {
    std::string mode = ItemText(ItemOf(run.mode));
    if (run.program == journal::kFromCommandLine) mode += " (velloran-cli)";
    return mode;
}

std::string PlaceOf(const PastRun& run) {
    if (run.folders <= 1) return run.place;
    const std::size_t more = run.folders - 1;
    return run.place + " und " + std::to_string(more) + (more == 1 ? " weiterer" : " weitere");
}

std::string WhenOf(const PastRun& run) {
    return run.started ? LocalTimeDisplay(*run.started) : "?";
}

}  // namespace

std::optional<JournalStore> JournalsOf(const RunServices& services) {
    if (!services.journalFolder.empty()) {
        return JournalStore(services.journalFolder, *services.fileSystem);
    }
    return JournalStore::OfUser(*services.fileSystem);
}

HistoryTable HistoryTableOf(const std::vector<PastRun>& runs, std::string_view separator) {
    HistoryTable table;
    table.columns = {"Nr.", "Beginn", "Modus", "Ordner", "Umbenannt", "Zustand"};
    for (const PastRun& run : runs) {
        table.rows.push_back({{std::to_string(run.number), WhenOf(run), ModeOf(run), PlaceOf(run),
                               GroupedNumber(run.renamed, separator), PastRunState(run)},
                              run.undone != Undone::Wholly && run.end != RunEnd::Running});
    }
    return table;
}

Question InterruptedRunQuestion(const PastRun& run, std::string_view separator) {
    return {
        "Ein Lauf wurde unterbrochen, ehe er zu Ende kam (das Programm oder das System ist "
        "abgestürzt, oder der Strom fiel aus):\n\n" +
            ModeOf(run) + ", " + WhenOf(run) + "\n" + PlaceOf(run) + "\n" +
            FilesText(run.renamed, separator) + " umbenannt\n\n" +
            (run.damage ? DamageText(run.path, *run.damage) +
                              "; zurückgenommen wird, was davor steht.\n\n"
                        : std::string()) +
            "Sollen diese Umbenennungen zurückgenommen werden? Mit „Belassen“ behalten die "
            "Dateien ihre neuen Namen; der Lauf lässt sich später unter „" +
            TextOf(UiText::HistoryMenuPath) + "“ rückgängig machen.",
        "&Zurücknehmen", "&Belassen"};
}

std::string DamagedLatestRunText(const PastRun& run) {
    return DamageText(run.path, *run.damage) +
           "; was davor steht, lässt sich unter „" + TextOf(UiText::HistoryMenuPath) +
           "“ zurücknehmen (Lauf " + std::to_string(run.number) + ")";
}

}  // namespace velloran
