/*
 * Both constructors take over a plan and derive from it, once, the counts, their text, the note
 * and the list of problem entries. Rows are built anew at each call of Row, which finds its plan
 * entry through EntryOf. The filter changes only that mapping and the row count; the counts and
 * the note go on describing the whole plan.
 */
#include "window_logic/plan_preview.h"

#include <utility>

#include "core/velloran_core.h"
#include "window_logic/window_texts.h"

namespace velloran {

std::string PreviewColumnTitle(PreviewColumn column) {
    switch (column) {
        case PreviewColumn::OldName:
            return TextOf(UiText::OldNameColumn);
        case PreviewColumn::NewName:
            return TextOf(UiText::NewNameColumn);
        case PreviewColumn::State:
            return TextOf(UiText::StateColumn);
        case PreviewColumn::Folder:
            return TextOf(CoreText::FolderColumn);
    }
    return {};
}

namespace {

// Gives one note at most, the first case that holds. The index cases are looked at only when
// nothing stops the run as a whole.
std::string NoteOf(const ModePlan& plan, const StateCounts& counts, bool allOrNothing,
                   std::string_view separator) {
    if (allOrNothing && counts.stopsAllOrNothing > 0) {
        return CountedText(UiText::OneWouldStopAll, UiText::ManyWouldStopAll,
                           counts.stopsAllOrNothing, separator);
    }
    if (const std::optional<std::string> error = ForeseenIndexError(plan)) {
        return TextOf(UiText::IndexStaysNote, {*error});
    }
    if (plan.plan.Kind() == PlanKind::CacheRestore) {
        return TextOf(UiText::IndexLosesLines);
    }
    return {};
}

// What an undo does besides its rows, and what it cannot do. The plan's
// size is given apart: the preview holds the plan by then.
std::string UndoNoteOf(const UndoPreview& undo, std::size_t planned, std::string_view separator) {
    std::vector<std::string> notes;
    if (undo.linesBack > 0) {
        notes.push_back(CountedText(UiText::OneLineComesBack, UiText::ManyLinesComeBack,
                                    undo.linesBack, separator));
    }
    for (const std::string& folder : undo.missingFolders) {
        notes.push_back(TextOf(CoreText::FolderNotHere, {folder}) + ".");
    }
    if (!undo.gone.empty()) {
        const UiText gone =
            undo.gone.size() == 1 ? UiText::OneGoneFromJournal : UiText::ManyGoneFromJournal;
        notes.push_back(TextOf(gone, {FilesText(undo.gone.size(), separator)}));
    }
    // Said only when there is nothing else to tell: an empty plan with, say, a missing folder has
    // its explanation in that note already.
    if (planned == 0 && notes.empty()) {
        notes.push_back(TextOf(UiText::EveryNameIsOld));
    }
    std::string note;
    for (const std::string& line : notes) note += (note.empty() ? "" : "\n") + line;
    return note;
}

}  // namespace

// Members are initialised in the order the class declares them, and these rely on it: the counts
// read plan_, not the moved-from parameter, and the two texts read counts_. `velloran::` is needed
// because the member CountsText hides the free function.
PlanPreview::PlanPreview(std::string modeName, ModePlan plan, bool allOrNothing,
                         std::string_view thousandsSeparator)
    : modeName_(std::move(modeName)),
      plan_(std::move(plan)),
      counts_(CountStates(plan_.plan)),
      countsText_(velloran::CountsText(counts_, thousandsSeparator)),
      note_(NoteOf(plan_, counts_, allOrNothing, thousandsSeparator)),
      confirmText_(TextOf(UiText::RenameButton)) {
    FindProblems();
}

// Only undo.plan is moved from, so the lines, folders and missing entries that UndoNoteOf reads
// are still in place.
PlanPreview::PlanPreview(std::string title, UndoPreview undo, std::string_view thousandsSeparator)
    : modeName_(std::move(title)),
      plan_{std::move(undo.plan), std::nullopt},
      counts_(CountStates(plan_.plan)),
      countsText_(velloran::CountsText(counts_, thousandsSeparator)),
      note_(UndoNoteOf(undo, plan_.plan.Size(), thousandsSeparator)),
      confirmText_(TextOf(UiText::UndoButton)) {
    FindProblems();
}

// Appends, so it must run once per object. The indexes rise, which keeps filtered rows in the
// plan's order: for Rename, Refused, NotFound the list is {1, 2}, and filtered row 0 shows entry
// 1.
void PlanPreview::FindProblems() {
    for (std::size_t i = 0; i < plan_.plan.Size(); ++i) {
        if (IsProblem(StateOf(plan_.plan[i]))) problems_.push_back(static_cast<std::uint32_t>(i));
    }
}

void PlanPreview::ShowOnlyProblems(bool on) {
    onlyProblems_ = on;
}

std::size_t PlanPreview::RowCount() const {
    return onlyProblems_ ? problems_.size() : plan_.plan.Size();
}

// `row` must be below RowCount(), and the same number can mean another entry once the filter is
// switched. The folder and old name are views cut from the planned path; only the new name and the
// state text are strings of their own.
PreviewRow PlanPreview::Row(std::size_t row) const {
    const std::size_t entry = EntryOf(row);
    const PlannedRename& planned = plan_.plan[entry];
    const std::string_view path = planned.oldPath;
    const std::size_t nameStart = NameStart(path);
    std::string newName = planned.newName;
    // newFolder must end in its separator: the last character is cut off unseen, since NameStart
    // would otherwise find an empty name behind it. With "/a/b/" and "7.txt" the row shows
    // "b/7.txt".
    if (!planned.newFolder.empty()) {
        const std::string_view folder =
            std::string_view(planned.newFolder).substr(0, planned.newFolder.size() - 1);
        newName.insert(0, std::string(folder.substr(NameStart(folder))) + os::FolderSeparator());
    }
    return {entry,
            path.substr(0, nameStart),
            path.substr(nameStart),
            std::move(newName),
            StateOf(planned),
            StateText(planned)};
}

}  // namespace velloran
