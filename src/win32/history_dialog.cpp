/*
 * Offers the runs that can be undone as radio buttons of a task dialog and turns the chosen button
 * back into a row of the history. The button's id carries the position in the filtered list, and
 * that list leads to the row. DialogRunner::Run opens the dialog only when no choice is queued.
 */
#include "win32/history_dialog.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "core/os/windows/wide_text.h"
#include "win32/file_dialog.h"
#include "window_logic/window_texts.h"

namespace velloran {

namespace {

// Clear of the system's ids such as IDCLOSE, since both push buttons report through the same
// variable.
constexpr int kUndoButton = 1000;
constexpr int kFirstRun = 2000;

// A run's cells on one line, the columns' order kept.
std::string RowText(const HistoryTable::Row& row) {
    std::string text;
    for (const std::string& cell : row.cells) {
        if (!text.empty()) text += "  ·  ";
        text += cell;
    }
    return text;
}

}  // namespace

std::optional<std::size_t> ChooseRunFromHistory(HWND owner, const HistoryTable& history) {
    // With rows 0 and 2 undoable this holds {0, 2}: button 2001 is choice 1 and yields row 2.
    std::vector<std::size_t> rows;  // the history's row of each choice
    std::vector<std::wstring> texts;
    for (std::size_t i = 0; i < history.rows.size(); ++i) {
        if (!history.rows[i].undoable) continue;
        rows.push_back(i);
        texts.push_back(os::WideForDisplay(RowText(history.rows[i])));
    }
    // Filled only once texts is complete: each choice points into a string there, and a growing
    // vector could move them.
    std::vector<TASKDIALOG_BUTTON> choices;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        choices.push_back({kFirstRun + static_cast<int>(i), texts[i].c_str()});
    }
    std::string columns;
    for (const std::string& column : history.columns) {
        if (!columns.empty()) columns += "  ·  ";
        columns += column;
    }
    const std::wstring title = os::WideForDisplay(UndoTitle());
    const std::wstring content =
        os::WideForDisplay(choices.empty() ? NothingToUndoText() : columns);
    const std::wstring undoText = os::WideForDisplay(UndoButtonText());
    const TASKDIALOG_BUTTON buttons[] = {{kUndoButton, undoText.c_str()}};

    TASKDIALOGCONFIG config = {};
    config.cbSize = sizeof config;
    config.hwndParent = owner;
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;
    config.dwCommonButtons = TDCBF_CLOSE_BUTTON;
    config.pszWindowTitle = title.c_str();
    config.pszContent = content.c_str();
    // Without choices the undo button is left out and Close becomes the default.
    config.cButtons = choices.empty() ? 0 : 1;
    config.pButtons = buttons;
    config.nDefaultButton = choices.empty() ? IDCLOSE : kUndoButton;
    config.cRadioButtons = static_cast<UINT>(choices.size());
    config.pRadioButtons = choices.data();
    config.nDefaultRadioButton = kFirstRun;
    int pressed = IDCLOSE;
    int chosen = 0;
    if (FAILED(TaskDialogIndirect(&config, &pressed, &chosen, nullptr))) return std::nullopt;
    // Without radio buttons chosen stays below kFirstRun, and the subtraction below would go
    // negative.
    if (pressed != kUndoButton || chosen < kFirstRun) return std::nullopt;
    const std::size_t choice = static_cast<std::size_t>(chosen - kFirstRun);
    if (choice >= rows.size()) return std::nullopt;
    return rows[choice];
}

std::optional<std::size_t> DialogRunner::Run(HWND owner, const HistoryTable& history) {
    // The outer optional tells whether a choice was queued; an empty inner one is itself an
    // answer, that no run was chosen.
    if (std::optional<std::optional<std::size_t>> queued = TakeQueuedRunChoice()) return *queued;
    return ChooseRunFromHistory(owner, history);
}

}  // namespace velloran
