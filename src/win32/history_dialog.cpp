/*
 * Shows a modal table of past runs and gives back the index of the one the user wants undone.
 * ChooseRunFromHistory keeps a HistoryState on its own stack and hands its address to the dialog
 * procedure, which stores it with the window; the helpers read their handles, density and data
 * from there. Open makes the controls, fills the table, selects a row and sizes the window, in
 * that order. The choice is written to the state just before the dialog ends, so every other way
 * out leaves it empty. Table rows keep the order of history.rows, so a row number serves as an
 * index into it.
 */
#include "win32/history_dialog.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/os/windows/wide_text.h"
#include "win32/accessibility.h"
#include "win32/controls.h"
#include "win32/dpi.h"
#include "window_logic/velloran_window_logic.h"

namespace velloran {

namespace {

// The client area at first, in pixels at 96 pixels per inch.
constexpr int kWidth = 900;
constexpr int kHeight = 420;
constexpr int kMargin = 10;
constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 26;
// WM_NOTIFY is answered for this id alone, so the list must be made with it.
constexpr int kListId = 300;

// What the dialog works with while it is open.
struct HistoryState {
    // Borrowed from the caller, who is held in the modal call as long as the dialog reads it.
    const HistoryTable* history = nullptr;
    HWND owner = nullptr;
    HWND list = nullptr;
    HWND empty = nullptr;
    // Made in Open, deleted by ChooseRunFromHistory once the dialog is gone.
    HFONT font = nullptr;
    UINT dpi = 96;
    std::optional<std::size_t> chosen;
};

int SelectedRow(const HistoryState& state) {
    // The search starts before the first row; the result is -1 when nothing is selected.
    return ListView_GetNextItem(state.list, -1, LVNI_SELECTED);
}

bool Undoable(const HistoryState& state, int row) {
    // The test for -1 comes before the cast, which would turn it into a huge index.
    return row >= 0 && static_cast<std::size_t>(row) < state.history->rows.size() &&
           state.history->rows[static_cast<std::size_t>(row)].undoable;
}

void UpdateUndoButton(HWND dialog, const HistoryState& state) {
    EnableWindow(GetDlgItem(dialog, IDOK), Undoable(state, SelectedRow(state)) ? TRUE : FALSE);
}

void Fill(const HistoryState& state) {
    const HistoryTable& history = *state.history;
    for (std::size_t column = 0; column < history.columns.size(); ++column) {
        std::wstring title = os::WideForDisplay(history.columns[column]);
        LVCOLUMNW made{};
        made.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        made.pszText = title.data();
        // A provisional width; the real one needs the cells and is set after the rows are in.
        made.cx = Scaled(100, state.dpi);
        made.iSubItem = static_cast<int>(column);
        ListView_InsertColumn(state.list, static_cast<int>(column), &made);
    }
    for (std::size_t row = 0; row < history.rows.size(); ++row) {
        const std::vector<std::string>& cells = history.rows[row].cells;
        for (std::size_t column = 0; column < cells.size(); ++column) {
            std::wstring text = os::WideForDisplay(cells[column]);
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iItem = static_cast<int>(row);
            item.iSubItem = static_cast<int>(column);
            item.pszText = text.data();
            // The first column's cell creates the row; the others can only be set on a row that
            // exists.
            if (column == 0) {
                ListView_InsertItem(state.list, &item);
            } else {
                ListView_SetItem(state.list, &item);
            }
        }
    }
    for (std::size_t column = 0; column < history.columns.size(); ++column) {
        // Fits both the heading and the cells, and lets the last column fill the width that is
        // left.
        ListView_SetColumnWidth(state.list, static_cast<int>(column), LVSCW_AUTOSIZE_USEHEADER);
    }
}

void Layout(HWND dialog, const HistoryState& state) {
    RECT client{};
    GetClientRect(dialog, &client);
    // Back from the window's pixels to layout units, in which the margins and button sizes are
    // given. At 900 by 420 units the buttons start at 420 - 10 - 26 = 384, the table is 384 - 8 -
    // 10 = 366 high, and the right button stands at 900 - 10 - 120 = 770.
    const int width = MulDiv(client.right, kLayoutDpi, static_cast<int>(state.dpi));
    const int height = MulDiv(client.bottom, kLayoutDpi, static_cast<int>(state.dpi));
    const int buttonsTop = height - kMargin - kButtonHeight;
    // At least 1 each way, since the frame can be dragged smaller than the margins and buttons.
    const ScreenRect table{kMargin, kMargin, std::max(width - 2 * kMargin, 1),
                           std::max(buttonsTop - 8 - kMargin, 1)};
    PlaceControl(state.list, table, state.dpi, state.font);
    PlaceControl(state.empty, table, state.dpi, state.font);
    PlaceControl(GetDlgItem(dialog, IDCANCEL),
                 {width - kMargin - kButtonWidth, buttonsTop, kButtonWidth, kButtonHeight},
                 state.dpi, state.font);
    PlaceControl(GetDlgItem(dialog, IDOK),
                 {width - kMargin - 2 * kButtonWidth - 8, buttonsTop, kButtonWidth, kButtonHeight},
                 state.dpi, state.font);
}

// The first run that can still be undone is chosen at first.
void Open(HWND dialog, HistoryState& state) {
    // Comes first: filling, selecting and sizing below send WM_NOTIFY and WM_SIZE to the
    // procedure, which needs the state by then.
    SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(&state));
    state.dpi = DpiOf(state.owner);
    state.font = MakeLayoutFont(state.dpi, false);
    SetWindowTextW(dialog, os::WideForDisplay(TextOf(UiText::HistoryTitle)).c_str());
    state.empty = MakeControl(dialog, WC_STATICW, TextOf(CoreText::NoRunsYet) + ".", SS_LEFT, 0);
    state.list = MakeControl(
        dialog, WC_LISTVIEWW, "",
        LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL | WS_TABSTOP | WS_GROUP, kListId,
        WS_EX_CLIENTEDGE);
    AnswerAccessibility(state.list,
                        {os::WideForDisplay(TextOf(UiText::HistoryTableName)), L"", 0, {}});
    ListView_SetExtendedListViewStyle(state.list, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    MakeControl(dialog, WC_BUTTONW, TextOf(UiText::UndoButton),
                BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, IDOK);
    MakeControl(dialog, WC_BUTTONW, TextOf(UiText::CloseButton),
                BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, IDCANCEL);
    Fill(state);
    const bool none = state.history->rows.empty();
    // Both controls share one place, so exactly one of them may be visible.
    ShowWindow(state.empty, none ? SW_SHOW : SW_HIDE);
    ShowWindow(state.list, none ? SW_HIDE : SW_SHOW);
    const auto first = std::find_if(state.history->rows.begin(), state.history->rows.end(),
                                    [](const HistoryTable::Row& row) { return row.undoable; });
    if (first != state.history->rows.end()) {
        const int row = static_cast<int>(first - state.history->rows.begin());
        ListView_SetItemState(state.list, row, LVIS_SELECTED | LVIS_FOCUSED,
                              LVIS_SELECTED | LVIS_FOCUSED);
        ListView_EnsureVisible(state.list, row, FALSE);
    }
    // The wanted size is that of the client area; the frame's borders and caption are added for
    // SetWindowPos.
    RECT frame{0, 0, Scaled(kWidth, state.dpi), Scaled(kHeight, state.dpi)};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
    SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CentreOnOwner(dialog, state.owner);
    // Called outright, because SetWindowPos sends no WM_SIZE if the size happens to be the same
    // already.
    Layout(dialog, state);
    UpdateUndoButton(dialog, state);
    SetFocus(none ? GetDlgItem(dialog, IDCANCEL) : state.list);
}

INT_PTR CALLBACK HistoryProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<HistoryState*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
        case WM_INITDIALOG:
            Open(dialog, *reinterpret_cast<HistoryState*>(lParam));
            return FALSE;  // the focus is set
        case WM_COMMAND:
            // Checked again here, not just through the greyed button: a double click sends IDOK
            // itself, whatever row is selected.
            if (LOWORD(wParam) == IDOK && Undoable(*state, SelectedRow(*state))) {
                state->chosen = static_cast<std::size_t>(SelectedRow(*state));
                EndDialog(dialog, IDOK);
            } else if (LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog, IDCANCEL);
            }
            return TRUE;
        case WM_NOTIFY: {
            const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
            if (header.idFrom != kListId) return FALSE;
            if (header.code == LVN_ITEMCHANGED) UpdateUndoButton(dialog, *state);
            if (header.code == NM_DBLCLK) SendMessageW(dialog, WM_COMMAND, IDOK, 0);
            return TRUE;
        }
        case WM_SIZE:
            // WM_SIZE can come before WM_INITDIALOG has stored the state.
            if (state != nullptr) Layout(dialog, *state);
            return TRUE;
        default:
            return FALSE;
    }
}

// A dialog template without controls: they are made when it opens.
std::vector<WORD> EmptyTemplate() {
    // Three zero words follow the structure, for menu, class and title: 18 / 2 + 3 = 12 words.
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD) + 3, 0);
    auto* dialog = reinterpret_cast<DLGTEMPLATE*>(words.data());
    dialog->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME;
    dialog->dwExtendedStyle = WS_EX_CONTROLPARENT;
    // In dialog units, and only until Open sets the real size.
    dialog->cx = 400;
    dialog->cy = 200;
    return words;  // no menu, the standard class, no title
}

}  // namespace

std::optional<std::size_t> ChooseRunFromHistory(HWND owner, const HistoryTable& history) {
    HistoryState state;
    state.history = &history;
    state.owner = owner;
    const std::vector<WORD> dialog = EmptyTemplate();
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr),
                            reinterpret_cast<const DLGTEMPLATE*>(dialog.data()), owner,
                            HistoryProcedure, reinterpret_cast<LPARAM>(&state));
    // The controls use the font until the dialog is destroyed, so it is deleted after the modal
    // call returns.
    if (state.font != nullptr) DeleteObject(state.font);
    return state.chosen;
}

}  // namespace velloran
