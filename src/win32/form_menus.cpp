// The window's menus, their commands and their keys: "Bearbeiten" (Alt+B)
// with the undo of the last run (Ctrl+Z), the history of runs and the log
// saved (Ctrl+S); "Optionen" (Alt+O) with a check mark per option.
#include "core/os/windows/wide_text.h"
#include "win32/main_form.h"
#include "window_logic/velloran_window_logic.h"

namespace velloran {

namespace {

std::wstring Wide(UiText id, const char* key = nullptr) {
    std::string text = TextOf(id);
    if (key != nullptr) text += std::string("\t") + key;
    return os::WideForDisplay(text);
}

bool Pressed(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

}  // namespace

void TForm1::MakeMenuBar() {
    const HMENU edit = CreatePopupMenu();
    AppendMenuW(edit, MF_STRING, kUndoLastId, Wide(UiText::UndoLast, "Strg+Z").c_str());
    AppendMenuW(edit, MF_STRING, kHistoryId, Wide(UiText::History).c_str());
    AppendMenuW(edit, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(edit, MF_STRING, kSaveLogId, Wide(UiText::SaveLog, "Strg+S").c_str());
    const HMENU options = CreatePopupMenu();
    AppendMenuW(options, MF_STRING, kPreviewOptionId, Wide(UiText::PreviewOption).c_str());
    AppendMenuW(options, MF_STRING, kAllOrNothingOptionId,
                Wide(UiText::AllOrNothingOption).c_str());
    AppendMenuW(options, MF_STRING, kGameFoldersOptionId, Wide(UiText::GameFoldersOption).c_str());
    menuBar_ = CreateMenu();
    AppendMenuW(menuBar_, MF_POPUP, reinterpret_cast<UINT_PTR>(edit),
                Wide(UiText::UndoMenu).c_str());
    AppendMenuW(menuBar_, MF_POPUP, reinterpret_cast<UINT_PTR>(options),
                Wide(UiText::OptionsMenu).c_str());
    SetMenu(window_, menuBar_);
}

// A command of the menu bar: true when it was one. The logic ignores what
// comes while the window is busy.
bool TForm1::MenuCommand(int id) {
    switch (id) {
        case kPreviewOptionId:
        case kAllOrNothingOptionId:
        case kGameFoldersOptionId:
            OptionToggled(id);
            return true;
        case kUndoLastId:
            logic_.UndoLastClicked();
            return true;
        case kHistoryId:
            logic_.HistoryClicked();
            return true;
        case kSaveLogId:
            logic_.SaveLogClicked();
            return true;
        default:
            return false;
    }
}

// Ctrl+S saves the log; Ctrl+Z undoes the last run, except in an edit box
// that has typing of its own to undo (EditBoxTakesUndoKey): there it is the
// box's. True when the key was the menu's.
bool TForm1::MenuKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || (message.wParam != 'Z' && message.wParam != 'S')) {
        return false;
    }
    if (!Pressed(VK_CONTROL) || Pressed(VK_MENU) || Pressed(VK_SHIFT)) return false;
    if (message.hwnd != window_ && !IsChild(window_, message.hwnd)) return false;
    if (message.wParam == 'S') {
        MenuCommand(kSaveLogId);
        return true;
    }
    wchar_t className[16] = {};
    GetClassNameW(message.hwnd, className, 16);
    const bool edit = lstrcmpiW(className, L"Edit") == 0;
    if (EditBoxTakesUndoKey(edit, edit && SendMessageW(message.hwnd, EM_CANUNDO, 0, 0) != 0)) {
        return false;
    }
    MenuCommand(kUndoLastId);
    return true;
}

bool TForm1::OptionChecked(int id) const {
    return (GetMenuState(menuBar_, static_cast<UINT>(id), MF_BYCOMMAND) & MF_CHECKED) != 0;
}

void TForm1::OptionToggled(int id) {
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

// The menus are greyed while the window is busy: it takes no input then,
// its menu bar included.
void TForm1::ShowBusy() {
    for (int menu = 0; menu < GetMenuItemCount(menuBar_); ++menu) {
        EnableMenuItem(menuBar_, static_cast<UINT>(menu),
                       MF_BYPOSITION | (logic_.Busy() ? MF_GRAYED : MF_ENABLED));
    }
    DrawMenuBar(window_);
}

}  // namespace velloran
