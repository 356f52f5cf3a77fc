/*
 * Builds a resizable window around a virtual list and reports the user's decisions through three
 * callbacks. Show stores a pointer to the caller's preview and tells the list its row count; the
 * list then asks for cell texts, tips and colours by notification, and Notified reads them from
 * that preview. Forget clears the pointer, and while it is null, commands, closing and list
 * notifications do nothing. The dialog never hides itself on a button: it calls the answer and
 * leaves hiding to whoever receives it.
 */
#include "win32/preview_dialog.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <utility>

#include "core/os/windows/wide_text.h"
#include "win32/accessibility.h"
#include "win32/controls.h"
#include "win32/dpi.h"
#include "window_logic/velloran_window_logic.h"

namespace velloran {

namespace {

constexpr wchar_t kClassName[] = L"VelloranPreview";
// The client area at first, in pixels at 96 pixels per inch.
constexpr int kWidth = 860;
constexpr int kHeight = 500;
constexpr int kMargin = 10;
constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 26;
// The row's number in the run, then the preview's columns.
constexpr int kColumns = kPreviewColumns + 1;
// The first widths of the columns; measuring the contents would read every
// row. A cell cut short shows whole in the row's tip.
constexpr int kColumnWidths[kColumns] = {48, 170, 170, 270, 170};
constexpr int kFilterId = 300;
constexpr int kListId = 301;
// Refused and missing files stand out from the rest.
constexpr COLORREF kProblemColour = RGB(0xB0, 0x00, 0x00);

// The row's text in a column of the preview; the names are bytes of the
// file system (WTF-8).
std::wstring CellText(const PreviewRow& row, PreviewColumn column) {
    switch (column) {
        case PreviewColumn::OldName:
            return os::WideForDisplay(row.oldName);
        case PreviewColumn::NewName:
            return os::WideForDisplay(row.newName);
        case PreviewColumn::State:
            return os::WideForDisplay(row.stateText);
        case PreviewColumn::Folder:
            return os::WideForDisplay(row.folder);
    }
    return {};
}

// The text of a column of the list: the number first, counted from 1.
std::wstring ListCellText(const PreviewRow& row, int column) {
    // The number comes from the row's own entry, not from its place in the list: entry 0 shows as
    // 1. The other columns sit one to the right of their PreviewColumn value, so list column 3 is
    // value 2.
    if (column == 0) return std::to_wstring(row.entry + 1);
    return CellText(row, static_cast<PreviewColumn>(column - 1));
}

// Every column of the row with its title, one a line.
std::wstring RowTip(const PreviewRow& row) {
    std::wstring tip;
    for (int column = 0; column < kPreviewColumns; ++column) {
        const auto which = static_cast<PreviewColumn>(column);
        if (!tip.empty()) tip += L"\r\n";
        tip += os::WideForDisplay(PreviewColumnTitle(which)) + L": " + CellText(row, which);
    }
    return tip;
}

}  // namespace

PreviewDialog::PreviewDialog(HWND owner, Answers answers)
    : owner_(owner), answers_(std::move(answers)) {
    RegisterWindowClass(kClassName, nullptr);
    window_ = CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, kClassName, L"",
                              WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, CW_USEDEFAULT,
                              CW_USEDEFAULT, kWidth, kHeight, owner, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    // The object's address is stored before the procedure is replaced, so that Procedure finds its
    // object from the first message it gets. Messages sent during creation went to the class's own
    // procedure.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
    counts_ = MakeControl(window_, WC_STATICW, "", SS_LEFT | SS_NOPREFIX, 0);
    note_ = MakeControl(window_, WC_STATICW, "", SS_LEFT | SS_NOPREFIX, 0);
    onlyProblems_ = MakeControl(window_, WC_BUTTONW, TextOf(UiText::PreviewFilter),
                                BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, kFilterId);
    list_ = MakeControl(
        window_, WC_LISTVIEWW, "",
        LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS | LVS_SINGLESEL | WS_TABSTOP | WS_GROUP,
        kListId, WS_EX_CLIENTEDGE);
    AnswerAccessibility(list_, {os::WideForDisplay(TextOf(UiText::PreviewTableName)), L"", 0, {}});
    ListView_SetExtendedListViewStyle(list_,
                                      LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER | LVS_EX_INFOTIP);
    // The ids IDOK and IDCANCEL are those that the dialog keys send for Enter and Escape, so a key
    // and its button take the same path through Handle.
    rename_ = MakeControl(window_, WC_BUTTONW, TextOf(UiText::RenameButton),
                          BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, IDOK);
    cancel_ = MakeControl(window_, WC_BUTTONW, TextOf(UiText::CancelButton),
                          BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, IDCANCEL);
    MakeColumns();
    // The density must be known before the resize below, since WM_SIZE lays the controls out with
    // it. The constants give the client area, so the frame is added around it: at 144 pixels per
    // inch, 860 by 500 becomes 1290 by 750 inside the frame.
    dpi_ = DpiOf(owner_);
    RECT frame{0, 0, Scaled(kWidth, dpi_), Scaled(kHeight, dpi_)};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE)));
    SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Layout(dpi_);
}

// The window goes first and takes its controls with it, so no control is left using a font when
// the fonts are deleted. Messages sent during the destruction still reach a whole object.
PreviewDialog::~PreviewDialog() {
    DestroyWindow(window_);
    if (font_ != nullptr) DeleteObject(font_);
    if (bold_ != nullptr) DeleteObject(bold_);
}

void PreviewDialog::MakeColumns() {
    for (int column = 0; column < kColumns; ++column) {
        std::wstring title = os::WideForDisplay(
            column == 0 ? TextOf(UiText::NumberColumn)
                        : PreviewColumnTitle(static_cast<PreviewColumn>(column - 1)));
        LVCOLUMNW made{};
        made.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        made.pszText = title.data();
        made.cx = kColumnWidths[column];
        made.iSubItem = column;
        ListView_InsertColumn(list_, column, &made);
    }
}

// The texts at the top, the list taking what the window's size leaves,
// the buttons at the bottom right.
void PreviewDialog::Layout(UINT dpi) {
    dpi_ = dpi;
    // The fonts are kept from one resize to the next; a change of density sets them to null first,
    // which makes this step build new ones.
    if (font_ == nullptr) {
        font_ = MakeLayoutFont(dpi, false);
        bold_ = MakeLayoutFont(dpi, true);
    }
    RECT client{};
    GetClientRect(window_, &client);
    // The client area is turned back into units of 96 pixels per inch, in which all the places
    // below are reckoned. A client area of 1290 by 750 at 144 gives 860 by 500, so inner is 840
    // and buttonsTop is 464.
    const int width = MulDiv(client.right, static_cast<int>(kLayoutDpi), static_cast<int>(dpi));
    const int height = MulDiv(client.bottom, static_cast<int>(kLayoutDpi), static_cast<int>(dpi));
    const int inner = std::max(width - 2 * kMargin, 1);
    const int buttonsTop = height - kMargin - kButtonHeight;
    // An empty note takes no height and the list moves up. In a height of 500 the list then starts
    // at 70 and is 386 high; with a note it starts at 102 and is 354 high.
    const int noteHeight = GetWindowTextLengthW(note_) == 0 ? 0 : 32;
    PlaceControl(counts_, {kMargin, kMargin, inner, 32}, dpi, font_);
    PlaceControl(note_, {kMargin, kMargin + 34, inner, noteHeight}, dpi, bold_);
    const int filterTop = kMargin + 36 + noteHeight;
    PlaceControl(onlyProblems_, {kMargin, filterTop, inner, 20}, dpi, font_);
    const int listTop = filterTop + 24;
    // The lower bound of 1 keeps the height positive when the window is dragged too small to hold
    // the list.
    PlaceControl(list_, {kMargin, listTop, inner, std::max(buttonsTop - 8 - listTop, 1)}, dpi,
                 font_);
    PlaceControl(cancel_, {width - kMargin - kButtonWidth, buttonsTop, kButtonWidth, kButtonHeight},
                 dpi, font_);
    PlaceControl(rename_,
                 {width - kMargin - 2 * kButtonWidth - 8, buttonsTop, kButtonWidth, kButtonHeight},
                 dpi, font_);
}

void PreviewDialog::Show(const PlanPreview& preview) {
    // Only the address is kept. It is set before the list hears of its rows, since the list may
    // ask for them from then on.
    preview_ = &preview;
    SetWindowTextW(window_, os::WideForDisplay(TextOf(UiText::PreviewTitle, {preview.ModeName()})).c_str());
    SetWindowTextW(counts_, os::WideForDisplay(preview.CountsText()).c_str());
    SetWindowTextW(note_, os::WideForDisplay(preview.Note()).c_str());
    SetWindowTextW(rename_, os::WideForDisplay(preview.ConfirmText()).c_str());
    ShowWindow(note_, preview.Note().empty() ? SW_HIDE : SW_SHOW);
    SendMessageW(onlyProblems_, BM_SETCHECK, preview.OnlyProblems() ? BST_CHECKED : BST_UNCHECKED,
                 0);
    // The list only learns how many rows there are; it asks for their texts
    // as it draws them.
    ListView_SetItemCountEx(list_, static_cast<int>(preview.RowCount()), 0);
    // After a change of filter the same index may stand for another row, so everything on view is
    // drawn again.
    InvalidateRect(list_, nullptr, TRUE);
    // This must follow the setting of the note's text, whose length decides where the filter and
    // the list go.
    Layout(dpi_);
    // A dialog already on screen keeps its place and focus; only a fresh showing is centred,
    // scrolled to the top and given the focus.
    if (IsWindowVisible(window_)) return;
    ListView_EnsureVisible(list_, 0, FALSE);
    // In the middle of the main window.
    CentreOnOwner(window_, owner_);
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    SetFocus(list_);
}

// The pointer is cleared before the list is emptied, so a notification sent meanwhile finds no
// preview and reads nothing. The window itself stays for the next Show.
void PreviewDialog::Forget() {
    ShowWindow(window_, SW_HIDE);
    preview_ = nullptr;
    ListView_SetItemCountEx(list_, 0, 0);
}

LRESULT PreviewDialog::Notified(NMHDR& header) {
    if (header.hwndFrom != list_ || preview_ == nullptr) return 0;
    switch (header.code) {
        case LVN_GETDISPINFOW: {
            LVITEMW& item = reinterpret_cast<NMLVDISPINFOW&>(header).item;
            if ((item.mask & LVIF_TEXT) == 0 || item.cchTextMax <= 0) return 0;
            // Show switches to the new preview before the list learns its count, so an index may
            // lie past the last row; such a cell is left as it is.
            if (item.iItem < 0 || static_cast<std::size_t>(item.iItem) >= preview_->RowCount()) {
                return 0;
            }
            const std::wstring text =
                ListCellText(preview_->Row(static_cast<std::size_t>(item.iItem)), item.iSubItem);
            // The buffer belongs to the list. At most cchTextMax - 1 characters are copied and a
            // terminating null is added, so longer text is cut.
            lstrcpynW(item.pszText, text.c_str(), item.cchTextMax);
            return 0;
        }
        case LVN_GETINFOTIPW: {
            auto& tip = reinterpret_cast<NMLVGETINFOTIPW&>(header);
            if (tip.iItem < 0 || static_cast<std::size_t>(tip.iItem) >= preview_->RowCount() ||
                tip.cchTextMax <= 0) {
                return 0;
            }
            const std::wstring text = RowTip(preview_->Row(static_cast<std::size_t>(tip.iItem)));
            lstrcpynW(tip.pszText, text.c_str(), tip.cchTextMax);
            return 0;
        }
        case NM_CUSTOMDRAW: {
            auto& draw = reinterpret_cast<NMLVCUSTOMDRAW&>(header);
            // Drawing is announced in stages: only this reply makes the list send a notification
            // for each row, without which no row would be coloured. The replies are returned
            // directly, since this is an ordinary window procedure and not a dialog procedure.
            if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
            if (draw.nmcd.dwDrawStage == CDDS_ITEMPREPAINT &&
                draw.nmcd.dwItemSpec < preview_->RowCount() &&
                IsProblem(preview_->Row(draw.nmcd.dwItemSpec).state)) {
                draw.clrText = kProblemColour;
            }
            return CDRF_DODEFAULT;
        }
        default:
            return 0;
    }
}

// The logic answers the buttons, and hides the dialog through the window.
LRESULT PreviewDialog::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            // The buttons, and Enter and Escape through the dialog keys.
            if (preview_ == nullptr) return 0;
            if (LOWORD(wParam) == IDOK) {
                answers_.confirmed();
            } else if (LOWORD(wParam) == IDCANCEL) {
                answers_.cancelled();
            } else if (LOWORD(wParam) == kFilterId && HIWORD(wParam) == BN_CLICKED) {
                // The check box has already switched itself when the click arrives, so the state
                // read here is the new one.
                answers_.filterChosen(SendMessageW(onlyProblems_, BM_GETCHECK, 0, 0) ==
                                      BST_CHECKED);
            }
            return 0;
        // The dialog keys ask this to learn which button Enter presses. The window is not of the
        // system's dialog class, so it has to reply itself.
        case DM_GETDEFID:
            return MAKELRESULT(IDOK, DC_HASDEFID);
        case WM_NOTIFY:
            return Notified(*reinterpret_cast<NMHDR*>(lParam));
        case WM_CLOSE:
            // The message is not passed on, because the default handling would destroy the window,
            // which has to last as long as this object.
            if (preview_ != nullptr) answers_.cancelled();
            return 0;
        case WM_SIZE:
            Layout(dpi_);
            return 0;
        case WM_DPICHANGED: {
            if (font_ != nullptr) DeleteObject(font_);
            if (bold_ != nullptr) DeleteObject(bold_);
            font_ = nullptr;
            bold_ = nullptr;
            const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
            // The new density is stored before the window is resized, as the resize sends WM_SIZE
            // and that handler lays out with dpi_. The Layout afterwards covers a suggested size
            // equal to the present one, for which no WM_SIZE comes.
            dpi_ = HIWORD(wParam);
            SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                         suggested->right - suggested->left, suggested->bottom - suggested->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            Layout(dpi_);
            return 0;
        }
        default:
            return DefWindowProcW(window_, message, wParam, lParam);
    }
}

LRESULT CALLBACK PreviewDialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<PreviewDialog*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

}  // namespace velloran
