#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/velloran_core.h"
#include "window_logic/row_state.h"

namespace velloran {

// One row of the preview: a chosen file, where it lies, the name it is
// offered and what becomes of it. The names are bytes in the file-name
// encoding, the state text is UTF-8 (see WindowView).
struct PreviewRow {
    std::size_t entry = 0;  // its place in the plan and the log; shown counted from 1
    std::string_view folder;
    std::string_view oldName;
    // Empty where none is offered (no digit); for a file that goes into
    // another folder, that folder's name and the separator before it.
    std::string newName;
    RowState state = RowState::Rename;
    std::string stateText;
};

// The preview's columns, in their order.
enum class PreviewColumn : std::uint8_t { OldName, NewName, State, Folder };
inline constexpr int kPreviewColumns = 4;
std::string PreviewColumnTitle(PreviewColumn column);

// A decided plan as the window shows it before anything moves: counts at
// the top, a row per chosen file in the run's order, optionally only the
// refused and missing ones. It keeps the plan, so that "Umbenennen" carries
// out exactly what was shown. Rows are made when asked for, so that a view
// turns only the visible ones into text.
class PlanPreview {
public:
    PlanPreview(std::string modeName, ModePlan plan, bool allOrNothing,
                std::string_view thousandsSeparator);
    // The plan of an undo: each file from the name it bears now back to its
    // old one; the note tells what else the undo does or cannot do.
    PlanPreview(std::string title, UndoPreview undo, std::string_view thousandsSeparator);

    const std::string& ModeName() const { return modeName_; }
    const StateCounts& Counts() const { return counts_; }
    // "100.000 Dateien: 99.998 werden umbenannt, 2 abgelehnt."
    const std::string& CountsText() const { return countsText_; }
    // What "Umbenennen" will do beyond the rows, or empty: that "Alles oder
    // nichts" keeps every file, or that the cache's index loses the lines of
    // the restored files.
    const std::string& Note() const { return note_; }

    // The text of the button that carries the plan out: "&Umbenennen", or
    // "&Rückgängig machen".
    const std::string& ConfirmText() const { return confirmText_; }

    bool OnlyProblems() const { return onlyProblems_; }
    void ShowOnlyProblems(bool on);
    std::size_t RowCount() const;
    PreviewRow Row(std::size_t row) const;
    // The plan's entry that a row shows.
    std::size_t EntryOf(std::size_t row) const { return onlyProblems_ ? problems_[row] : row; }

    // The plan shown, for its run; the preview is done with afterwards.
    ModePlan TakePlan() { return std::move(plan_); }

private:
    void FindProblems();

    std::string modeName_;
    ModePlan plan_;
    StateCounts counts_;
    std::string countsText_;
    std::string note_;
    std::string confirmText_;
    bool onlyProblems_ = false;
    std::vector<std::uint32_t> problems_;  // the entries shown while onlyProblems_
};

}  // namespace velloran
