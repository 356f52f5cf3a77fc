/*
 * Puts past runs into words for the history table, the question about an interrupted run and the
 * notice of a damaged one. The table and the question share the helpers for mode, time and place,
 * so a run is described alike in both. JournalsOf picks the store by the same journalFolder that
 * RunController hands to its runs.
 */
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
        // An undo has no item of its own here and leaves the switch for the rename item below.
        case PlanKind::Undo:
            break;
    }
    return kRenameItem;
}

std::string ModeOf(const PastRun& run) {
    std::string mode = ItemText(ItemOf(run.mode));
    if (run.program == journal::kFromCommandLine) return TextOf(UiText::ModeOfCommandLine, {mode});
    return mode;
}

std::string PlaceOf(const PastRun& run) {
    // Also keeps the subtraction below from wrapping when `folders` is 0. Three folders give the
    // place and "2" more.
    if (run.folders <= 1) return run.place;
    const std::size_t more = run.folders - 1;
    return TextOf(more == 1 ? UiText::AndOneMore : UiText::AndMore,
                  {run.place, std::to_string(more)});
}

std::string WhenOf(const PastRun& run) {
    return run.started ? LocalTimeDisplay(*run.started) : TextOf(UiText::UnknownTime);
}

}  // namespace

// A folder that is set always yields a store; an empty result can come only from OfUser.
std::optional<JournalStore> JournalsOf(const RunServices& services) {
    if (!services.journalFolder.empty()) {
        return JournalStore(services.journalFolder, *services.fileSystem);
    }
    return JournalStore::OfUser(*services.fileSystem);
}

HistoryTable HistoryTableOf(const std::vector<PastRun>& runs, std::string_view separator) {
    HistoryTable table;
    table.columns = {TextOf(UiText::NumberColumn),  TextOf(CoreText::StartColumn),
                     TextOf(UiText::ModeColumn),    TextOf(CoreText::FolderColumn),
                     TextOf(UiText::RenamedColumn), TextOf(CoreText::StateColumn)};
    for (const PastRun& run : runs) {
        // The cells must follow the order of the columns above. The flag after them is true for a
        // run that has ended and is not wholly undone, so a partly undone one keeps it.
        table.rows.push_back({{std::to_string(run.number), WhenOf(run), ModeOf(run), PlaceOf(run),
                               GroupedNumber(run.renamed, separator), PastRunState(run)},
                              run.undone != Undone::Wholly && run.end != RunEnd::Running});
    }
    return table;
}

// Without damage an empty string is still passed, since leaving it out would move the menu path
// into its place.
Question InterruptedRunQuestion(const PastRun& run, std::string_view separator) {
    const std::string damage =
        run.damage ? TextOf(UiText::InterruptedDamage, {DamageText(run.path, *run.damage)})
                   : std::string();
    return {TextOf(UiText::InterruptedRun,
                   {ModeOf(run), WhenOf(run), PlaceOf(run), FilesText(run.renamed, separator),
                    damage, TextOf(UiText::HistoryMenuPath)}),
            TextOf(UiText::TakeBackButton), TextOf(UiText::KeepButton)};
}

// run.damage must be set: it is read here without a test.
std::string DamagedLatestRunText(const PastRun& run) {
    return TextOf(UiText::DamagedLatestRun,
                  {DamageText(run.path, *run.damage), TextOf(UiText::HistoryMenuPath),
                   std::to_string(run.number)});
}

}  // namespace velloran
