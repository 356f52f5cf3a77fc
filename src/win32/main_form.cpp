#include "win32/main_form.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>

#include "core/os/windows/wide_text.h"
#include "win32/controls.h"
#include "win32/dpi.h"
#include "win32/dropped_files.h"
#include "win32/log_pane.h"
#include "win32/preview_dialog.h"
#include "win32/progress_dialog.h"
#include "window_logic/form_layout.h"
#include "window_logic/plan_preview.h"
#include "window_logic/window_texts.h"

namespace velloran {

namespace {

constexpr wchar_t kFormClass[] = L"VelloranForm";
constexpr wchar_t kContentClass[] = L"VelloranContent";
constexpr UINT kWakeMessage = WM_APP + 1;
constexpr UINT kDropMessage = WM_APP + 2;
constexpr UINT kShownMessage = WM_APP + 3;
constexpr UINT_PTR kTickTimer = 1;
// Control ids: above IDOK and IDCANCEL, which the dialog keys send.
constexpr int kFirstControlId = 100;
constexpr int kFirstRadioId = 200;

// A group box's controls are its children, so that they hide with it and
// lie at places relative to it; the box hands their commands on.
LRESULT CALLBACK GroupBoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR /*id*/, DWORD_PTR /*data*/) {
    if (message == WM_COMMAND) return SendMessageW(GetParent(box), message, wParam, lParam);
    return DefSubclassProc(box, message, wParam, lParam);
}

bool IsUserInput(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST && message != WM_MOUSEMOVE) ||
           message == WM_CONTEXTMENU;
}

ScreenRect WorkAreaAt(const ScreenRect& place) {
    const RECT rect{place.left, place.top, place.left + place.width, place.top + place.height};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    return {work.left, work.top, work.right - work.left, work.bottom - work.top};
}

// The size of the text in the control's font, in layout pixels.
SIZE TextSize(HWND control, HFONT font, UINT dpi) {
    const std::wstring text = os::WideForDisplay(TextOf(control));
    const HDC dc = GetDC(control);
    const HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return {MulDiv(size.cx, kLayoutDpi, static_cast<int>(dpi)) + 1,
            MulDiv(size.cy, kLayoutDpi, static_cast<int>(dpi))};
}

}  // namespace

TForm1::TForm1(WindowServices& services)
    : odut(OpenFileDialog::OneFile(kIndexFileName)),
      odnorm(OpenFileDialog::SeveralFiles()),
      services_(services),
      logic_(*this, services.run) {
    // The window's icon is the program's first icon resource.
    RegisterWindowClass(kFormClass, LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1)));
    RegisterWindowClass(kContentClass, nullptr);
    window_ = CreateWindowExW(WS_EX_ACCEPTFILES | WS_EX_CONTROLPARENT, kFormClass,
                              os::WideForDisplay(kFormCaption).c_str(),
                              WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL | WS_CLIPCHILDREN,
                              kFormPlace.left, kFormPlace.top, kFormPlace.width, kFormPlace.height,
                              nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FormProcedure));
    content_ = CreateWindowExW(WS_EX_CONTROLPARENT, kContentClass, L"",
                               WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 0, window_,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(content_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(content_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ContentProcedure));
    dpi_ = DpiOf(window_);
    MakeMenuBar();
    MakeControls();
    PlaceOnItsScreen();
    Layout();
    FormCreate(window_);
}

// A run still going stops first: it writes to the pane and asks the view.
TForm1::~TForm1() {
    logic_.Closing();
    progress_.reset();
    preview_.reset();
    if (IsWindow(window_)) {
        destroyed_ = nullptr;  // the owner goes; nobody waits for the end
        DestroyWindow(window_);
    }
    if (font_ != nullptr) DeleteObject(font_);
}

// Made in the layout's order, each after its parent; the order of making
// is the tab order among the children of one parent.
void TForm1::MakeControls() {
    int id = kFirstControlId;
    for (const ControlLayout& control : FormControls()) {
        const HWND parent = control.parent.empty() ? content_ : Made(control.parent);
        places_.emplace_back(MakeLaidOut(parent, control, id++), control.place);
    }
    Memo1 = Made("Memo1");
    grpnorm = Made("grpnorm");
    Label1 = Made("Label1");
    Label2 = Made("Label2");
    Label3 = Made("Label3");
    txtnewpre = Made("txtnewpre");
    txtnullen = Made("txtnullen");
    btnnorm = Made("btnnorm");
    cblast2 = Made("cblast2");
    RadioGroup1 = Made("RadioGroup1");
    grput = Made("grput");
    btnutchache = Made("btnutchache");
    grpnewnumber = Made("grpnewnumber");
    Label5 = Made("Label5");
    Label4 = Made("Label4");
    Label6 = Made("Label6");
    btnnummerize = Made("btnnummerize");
    txtnullen2 = Made("txtnullen2");
    txtnewpre2 = Made("txtnewpre2");
    cblast = Made("cblast");
    MakeRadioItems();
}

// The control of that name, made already.
HWND TForm1::Made(std::string_view name) const {
    const std::span<const ControlLayout> controls = FormControls();
    for (std::size_t i = 0; i < places_.size(); ++i) {
        if (controls[i].name == name) return places_[i].first;
    }
    return nullptr;
}

HWND TForm1::MakeLaidOut(HWND parent, const ControlLayout& control, int id) {
    HWND made = nullptr;
    switch (control.kind) {
        case ControlKind::LogPane:
            made = MakeLogPane(parent, id);
            break;
        case ControlKind::GroupBox:
        case ControlKind::RadioGroup:
            made = MakeControl(parent, WC_BUTTONW, control.text,
                               BS_GROUPBOX | WS_CLIPCHILDREN | WS_GROUP, id, WS_EX_CONTROLPARENT);
            SetWindowSubclass(made, GroupBoxProcedure, 0, 0);
            break;
        case ControlKind::Label:
            made = MakeControl(parent, WC_STATICW, control.text, SS_LEFT | SS_NOPREFIX, id);
            break;
        case ControlKind::Edit:
            made = MakeControl(parent, WC_EDITW, control.text,
                               ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP, id, WS_EX_CLIENTEDGE);
            // The layout gives the edit boxes no length limit of their own.
            SendMessageW(made, EM_SETLIMITTEXT, 0, 0);
            break;
        case ControlKind::Button:
            made = MakeControl(parent, WC_BUTTONW, control.text,
                               BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, id);
            break;
        case ControlKind::CheckBox:
            made = MakeControl(parent, WC_BUTTONW, control.text,
                               BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, id);
            break;
    }
    return made;
}

void TForm1::MakeRadioItems() {
    for (int item = kRenameItem; item <= kCacheItem; ++item) {
        // The first item starts the group and takes Tab; the arrow keys go
        // between the items, and choose as they go.
        const DWORD style = BS_AUTORADIOBUTTON | (item == kRenameItem ? WS_GROUP | WS_TABSTOP : 0);
        radioItems_[item] =
            MakeControl(RadioGroup1, WC_BUTTONW, ItemText(item), style, kFirstRadioId + item);
    }
}

// Every control at its place at the window's density, in the layout's font.
// A label grows to its text where the font needs more room than its place
// gives, so that no text is cut.
void TForm1::Layout() {
    if (font_ != nullptr) DeleteObject(font_);
    font_ = MakeLayoutFont(dpi_, false);
    for (auto& [control, place] : places_) {
        ScreenRect shown = place;
        wchar_t className[16] = {};
        GetClassNameW(control, className, 16);
        if (lstrcmpiW(className, WC_STATICW) == 0) {
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
            const SIZE needed = TextSize(control, font_, dpi_);
            shown.width = std::max(shown.width, static_cast<int>(needed.cx));
            shown.height = std::max(shown.height, static_cast<int>(needed.cy));
        }
        PlaceControl(control, shown, dpi_, font_);
    }
    ArrangeRadioItems();
    const ScreenRect& pane = FormControl("Memo1").place;
    const ScreenRect content =
        Scaled(ScreenRect{0, 0, pane.left + pane.width + 1, pane.top + pane.height + 1}, dpi_);
    SetWindowPos(content_, nullptr, 0, 0, content.width, content.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateScrollBars();
}

// The caption takes one text line at the top; the rest, less a small bottom
// border, is cut into equal rows.
void TForm1::ArrangeRadioItems() {
    const ScreenRect& group = FormControl("RadioGroup1").place;
    const int textHeight = 13;
    const int free = group.height - textHeight - 5;
    const int rowHeight = free / 3;
    const int top = textHeight + 1 + (free % 3) / 2;
    for (int item = kRenameItem; item <= kCacheItem; ++item) {
        PlaceControl(radioItems_[item], {8, top + item * rowHeight, group.width - 10, rowHeight},
                     dpi_, font_);
    }
}

// The layout's place, unless part of the window would lie off the free area
// of the screen there (a small or scaled screen).
void TForm1::PlaceOnItsScreen() {
    ScreenRect wanted = Scaled(kFormPlace, dpi_);
    // The menu bar adds its height, so that the controls keep theirs.
    wanted.height += GetSystemMetrics(SM_CYMENU);
    const ScreenRect place = PlaceOnScreen(wanted, WorkAreaAt(wanted));
    SetWindowPos(window_, nullptr, place.left, place.top, place.width, place.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

int TForm1::ItemIndex() const {
    for (int item = kRenameItem; item <= kCacheItem; ++item) {
        if (SendMessageW(radioItems_[item], BM_GETCHECK, 0, 0) == BST_CHECKED) return item;
    }
    return kNoItem;
}

void TForm1::FormCreate(HWND /*Sender*/) {
    logic_.FormCreate();
}

void TForm1::RadioGroup1Click(HWND /*Sender*/) {
    logic_.ModeChosen(ItemIndex());
}

void TForm1::btnnormClick(HWND /*Sender*/) {
    logic_.StartClicked(kRenameItem);
}

void TForm1::btnnummerizeClick(HWND /*Sender*/) {
    logic_.StartClicked(kRenumberItem);
}

void TForm1::btnutchacheClick(HWND /*Sender*/) {
    logic_.StartClicked(kCacheItem);
}

void TForm1::Command(HWND control, WORD code) {
    if (code != BN_CLICKED) return;
    if (control == btnnorm) {
        btnnormClick(control);
    } else if (control == btnnummerize) {
        btnnummerizeClick(control);
    } else if (control == btnutchache) {
        btnutchacheClick(control);
    } else if (std::find(std::begin(radioItems_), std::end(radioItems_), control) !=
                   std::end(radioItems_) &&
               ItemIndex() != logic_.ShownItem()) {
        // Choosing the item that is already chosen changes nothing.
        RadioGroup1Click(RadioGroup1);
    }
}

// The menu "Bearbeiten" (Alt+B) with the undo of the last run (Ctrl+Z) and
// the history of runs; the options, each a check mark in the menu
// "Optionen" (Alt+O) with a mnemonic of its own.
void TForm1::MakeMenuBar() {
    const HMENU edit = CreatePopupMenu();
    AppendMenuW(edit, MF_STRING, kUndoLastId,
                os::WideForDisplay(UndoLastText() + "\tStrg+Z").c_str());
    AppendMenuW(edit, MF_STRING, kHistoryId, os::WideForDisplay(HistoryText()).c_str());
    const HMENU options = CreatePopupMenu();
    AppendMenuW(options, MF_STRING, kPreviewOptionId,
                os::WideForDisplay(PreviewOptionText()).c_str());
    AppendMenuW(options, MF_STRING, kAllOrNothingOptionId,
                os::WideForDisplay(AllOrNothingOptionText()).c_str());
    AppendMenuW(options, MF_STRING, kGameFoldersOptionId,
                os::WideForDisplay(GameFoldersOptionText()).c_str());
    menuBar_ = CreateMenu();
    AppendMenuW(menuBar_, MF_POPUP, reinterpret_cast<UINT_PTR>(edit),
                os::WideForDisplay(UndoMenuText()).c_str());
    AppendMenuW(menuBar_, MF_POPUP, reinterpret_cast<UINT_PTR>(options),
                os::WideForDisplay(OptionsMenuText()).c_str());
    SetMenu(window_, menuBar_);
}

// A command of the menu bar: true when it was one.
bool TForm1::MenuCommand(int id) {
    switch (id) {
        case kPreviewOptionId:
        case kAllOrNothingOptionId:
        case kGameFoldersOptionId:
            OptionToggled(id);
            return true;
        case kUndoLastId:
            if (!Busy()) logic_.UndoLastClicked();
            return true;
        case kHistoryId:
            if (!Busy()) logic_.HistoryClicked();
            return true;
        default:
            return false;
    }
}

// Ctrl+Z undoes the last run, except in an edit box that has typing of its
// own to undo: there it is the box's.
bool TForm1::TakesCtrlZ(const MSG& message) const {
    if (message.message != WM_KEYDOWN || message.wParam != 'Z') return false;
    if ((GetKeyState(VK_CONTROL) & 0x8000) == 0 || (GetKeyState(VK_MENU) & 0x8000) != 0) {
        return false;
    }
    if (message.hwnd != window_ && !IsChild(window_, message.hwnd)) return false;
    wchar_t className[16] = {};
    GetClassNameW(message.hwnd, className, 16);
    const bool edit = lstrcmpiW(className, L"Edit") == 0;
    return !edit || SendMessageW(message.hwnd, EM_CANUNDO, 0, 0) == 0;
}

std::optional<std::size_t> TForm1::ChooseRunToUndo(const HistoryTable& history) {
    return services_.dialogs.Run(window_, history);
}

bool TForm1::Ask(const Question& question) {
    return services_.boxes.Question(window_, kProgramName, question.text, question.yes,
                                    question.no) == IDYES;
}

bool TForm1::OptionChecked(int id) const {
    return (GetMenuState(menuBar_, static_cast<UINT>(id), MF_BYCOMMAND) & MF_CHECKED) != 0;
}

void TForm1::OptionToggled(int id) {
    if (Busy()) return;
    WindowOptions options{.preview = OptionChecked(kPreviewOptionId),
                          .allOrNothing = OptionChecked(kAllOrNothingOptionId),
                          .gameFolders = OptionChecked(kGameFoldersOptionId)};
    bool& toggled = id == kPreviewOptionId        ? options.preview
                    : id == kAllOrNothingOptionId ? options.allOrNothing
                                                  : options.gameFolders;
    toggled = !toggled;
    logic_.OptionsChosen(options);
}

void TForm1::ShowOptions(const WindowOptions& options) {
    CheckMenuItem(menuBar_, kPreviewOptionId,
                  MF_BYCOMMAND | (options.preview ? MF_CHECKED : MF_UNCHECKED));
    CheckMenuItem(menuBar_, kAllOrNothingOptionId,
                  MF_BYCOMMAND | (options.allOrNothing ? MF_CHECKED : MF_UNCHECKED));
    CheckMenuItem(menuBar_, kGameFoldersOptionId,
                  MF_BYCOMMAND | (options.gameFolders ? MF_CHECKED : MF_UNCHECKED));
}

std::optional<std::string> TForm1::StoredSetting(const std::string& name) {
    return services_.settings.Value(name);
}

void TForm1::StoreSetting(const std::string& name, const std::string& value) {
    services_.settings.SetValue(name, value);
}

void TForm1::ShowPreview(const PlanPreview& preview) {
    if (!preview_) {
        preview_ = std::make_unique<PreviewDialog>(
            window_,
            PreviewDialog::Answers{
                [this] { logic_.PreviewConfirmed(); }, [this] { logic_.PreviewCancelled(); },
                [this](bool onlyProblems) { logic_.PreviewFilterChosen(onlyProblems); }});
    }
    preview_->Show(preview);
    ShowBusy();
}

void TForm1::HidePreview() {
    if (preview_) preview_->Forget();
    ShowBusy();
}

// While a run lasts or a preview waits for its answer.
bool TForm1::Busy() const {
    return logic_.Running() || logic_.Preview() != nullptr;
}

// The menus are greyed while the window is busy: the window takes no
// input then, its menu bar included.
void TForm1::ShowBusy() {
    for (int menu = 0; menu < GetMenuItemCount(menuBar_); ++menu) {
        EnableMenuItem(menuBar_, static_cast<UINT>(menu),
                       MF_BYPOSITION | (Busy() ? MF_GRAYED : MF_ENABLED));
    }
    DrawMenuBar(window_);
}

void TForm1::ShowModeBox(int item) {
    // A mode given at the start is chosen by the logic, not by a click.
    if (item != kNoItem) {
        for (int other = kRenameItem; other <= kCacheItem; ++other) {
            SendMessageW(radioItems_[other], BM_SETCHECK,
                         other == item ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
    ShowWindow(grpnorm, SW_HIDE);
    ShowWindow(grput, SW_HIDE);
    ShowWindow(grpnewnumber, SW_HIDE);
    switch (item) {
        case kRenameItem:
            ShowWindow(grpnorm, SW_SHOW);
            break;
        case kRenumberItem:
            ShowWindow(grpnewnumber, SW_SHOW);
            break;
        case kCacheItem:
            ShowWindow(grput, SW_SHOW);
            break;
        default:
            break;
    }
}

// cblast2 belongs to the first mode, cblast to the second.
NumberBoxes TForm1::ReadNumberBoxes(int item) {
    const bool renumber = item == kRenumberItem;
    return {TextOf(renumber ? txtnewpre2 : txtnewpre), TextOf(renumber ? txtnullen2 : txtnullen),
            SendMessageW(renumber ? cblast : cblast2, BM_GETCHECK, 0, 0) == BST_CHECKED};
}

std::optional<std::vector<std::string>> TForm1::ChooseFiles(const std::string& preset) {
    return services_.dialogs.Run(odnorm, window_, preset);
}

std::optional<std::string> TForm1::ChooseIndex(const std::string& preset) {
    std::optional<std::vector<std::string>> paths = services_.dialogs.Run(odut, window_, preset);
    if (!paths || paths->empty()) return std::nullopt;
    return paths->front();
}

void TForm1::ShowError(const std::string& text) {
    services_.boxes.Critical(window_, kProgramName, text);
}

void TForm1::RunStarted() {
    SetTimer(window_, kTickTimer, kTickMilliseconds, nullptr);
    ShowBusy();
}

void TForm1::AddLogLines(const std::string& lines) {
    AppendLogLines(Memo1, lines);
}

void TForm1::ShowProgress(const ProgressShown& progress) {
    if (!progress_) {
        progress_ = std::make_unique<ProgressDialog>(window_, [this] { logic_.CancelClicked(); });
    }
    progress_->Update(progress);
}

void TForm1::HideProgress() {
    if (progress_) progress_->Hide();
}

void TForm1::RunEnded() {
    KillTimer(window_, kTickTimer);
    ShowBusy();
    if (runFinished_) runFinished_();
}

// The worker's end comes as one message: progress and lines are pulled on
// the timer, never posted per file, so the queue stays free for the input
// of the progress dialog.
void TForm1::WakeFromAnyThread() {
    PostMessageW(window_, kWakeMessage, 0, 0);
}

// While a run lasts or a preview is shown, the window's controls take no
// input; its frame (the close button), the progress dialog and the preview,
// windows of their own, do.
bool TForm1::PreTranslate(MSG& message) {
    if (Busy() && IsUserInput(message.message) &&
        (message.hwnd == content_ || IsChild(content_, message.hwnd))) {
        return true;
    }
    if (!Busy() && TakesCtrlZ(message)) {
        logic_.UndoLastClicked();
        return true;
    }
    if (preview_ != nullptr) {
        const HWND dialog = preview_->Handle();
        if (message.hwnd == dialog || IsChild(dialog, message.hwnd)) {
            return IsDialogMessageW(dialog, &message) != 0;
        }
    }
    if (progress_ != nullptr) {
        const HWND dialog = progress_->Handle();
        if (message.hwnd == dialog || IsChild(dialog, message.hwnd)) {
            return IsDialogMessageW(dialog, &message) != 0;
        }
    }
    if (message.hwnd == window_ || IsChild(window_, message.hwnd)) {
        return IsDialogMessageW(window_, &message) != 0;
    }
    return false;
}

// Explorer learns first that the drop is taken; the run, or its error box,
// follows from the message loop.
void TForm1::Dropped(HDROP drop) {
    std::vector<std::string> paths = DroppedPaths(drop);
    DragFinish(drop);
    if (Busy() || paths.empty()) return;
    drops_.push_back(std::move(paths));
    PostMessageW(window_, kDropMessage, 0, 0);
}

void TForm1::UpdateScrollBars() {
    RECT client{};
    GetClientRect(window_, &client);
    RECT content{};
    GetWindowRect(content_, &content);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMax = content.right - content.left - 1;
    info.nPage = static_cast<UINT>(client.right);
    SetScrollInfo(window_, SB_HORZ, &info, TRUE);
    info.nMax = content.bottom - content.top - 1;
    info.nPage = static_cast<UINT>(client.bottom);
    SetScrollInfo(window_, SB_VERT, &info, TRUE);
    SetWindowPos(content_, nullptr, -GetScrollPos(window_, SB_HORZ),
                 -GetScrollPos(window_, SB_VERT), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm1::Scroll(int bar, WORD request) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(window_, bar, &info);
    const int line = Scaled(16, dpi_);
    int position = info.nPos;
    switch (request) {
        case SB_LINEUP:
            position -= line;
            break;
        case SB_LINEDOWN:
            position += line;
            break;
        case SB_PAGEUP:
            position -= static_cast<int>(info.nPage);
            break;
        case SB_PAGEDOWN:
            position += static_cast<int>(info.nPage);
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            position = info.nTrackPos;
            break;
        case SB_TOP:
            position = info.nMin;
            break;
        case SB_BOTTOM:
            position = info.nMax;
            break;
        default:
            return;
    }
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(window_, bar, &info, TRUE);
    UpdateScrollBars();
}

LRESULT TForm1::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (lParam != 0) {
                Command(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
            } else if (HIWORD(wParam) <= 1) {  // a menu's item, or its accelerator
                MenuCommand(LOWORD(wParam));
            }
            return 0;
        case WM_SHOWWINDOW:
            // Once the window is up, the logic looks for a run that a crash
            // cut off; its question comes from the message loop, over the
            // window.
            if (wParam != 0 && !shown_) {
                shown_ = true;
                PostMessageW(window_, kShownMessage, 0, 0);
            }
            return DefWindowProcW(window_, message, wParam, lParam);
        case kShownMessage:
            logic_.FormShown();
            return 0;
        case WM_TIMER:
            if (wParam == kTickTimer) logic_.Tick();
            return 0;
        case kWakeMessage:
            logic_.Tick();
            return 0;
        case kDropMessage:
            if (!drops_.empty()) {
                const std::vector<std::string> paths = std::move(drops_.front());
                drops_.pop_front();
                logic_.FilesDropped(paths);
            }
            return 0;
        case WM_DROPFILES:
            Dropped(reinterpret_cast<HDROP>(wParam));
            return 0;
        case WM_SIZE:
            UpdateScrollBars();
            return 0;
        case WM_HSCROLL:
        case WM_VSCROLL:
            if (lParam == 0) Scroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
            return 0;
        case WM_DPICHANGED: {
            dpi_ = HIWORD(wParam);
            const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                         suggested->right - suggested->left, suggested->bottom - suggested->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            Layout();
            return 0;
        }
        case WM_CLOSE:
            // The window's end asks nothing: a run stops at its next safe
            // point, and the window closes once the core has stopped.
            logic_.Closing();
            DestroyWindow(window_);
            return 0;
        case WM_DESTROY:
            if (destroyed_) destroyed_();
            return 0;
        default:
            return DefWindowProcW(window_, message, wParam, lParam);
    }
}

LRESULT CALLBACK TForm1::FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

// The controls' commands go to the window. The log pane, a multi-line edit
// box among dialog keys, asks its parent as it would a dialog: for the next
// control on Tab (WM_NEXTDLGCTL), and to close on Escape (WM_CLOSE), which
// would destroy the controls here; Escape does nothing in the window.
LRESULT CALLBACK TForm1::ContentProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            return SendMessageW(GetParent(window), message, wParam, lParam);
        case WM_NEXTDLGCTL: {
            const HWND form = GetParent(window);
            const HWND next = LOWORD(lParam) != 0
                                  ? reinterpret_cast<HWND>(wParam)
                                  : GetNextDlgTabItem(form, GetFocus(), wParam != 0);
            if (next != nullptr) SetFocus(next);
            return 0;
        }
        case WM_CLOSE:
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace velloran
