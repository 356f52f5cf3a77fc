// The window's controls, made from the layout (FormControls) and placed at
// its pixels scaled to the window's density; the log pane takes what the
// window gains beyond the layout's size.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <algorithm>
#include <climits>

#include "core/os/windows/wide_text.h"
#include "win32/accessibility.h"
#include "win32/controls.h"
#include "win32/dpi.h"
#include "win32/log_pane.h"
#include "win32/main_form.h"
#include "window_logic/velloran_window_logic.h"

namespace velloran {

namespace {

// A group box's controls are its children, so that they hide with it and
// lie at places relative to it; the box hands their commands on. A group
// box paints only its frame and caption: the face colour inside is its own
// too, also where a themed child asks for its parent's background
// (WM_PRINTCLIENT), else those parts stay as the picture was (black).
LRESULT CALLBACK GroupBoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR /*id*/, DWORD_PTR /*data*/) {
    switch (message) {
        case WM_COMMAND:
            return SendMessageW(GetParent(box), message, wParam, lParam);
        case WM_ERASEBKGND:
        case WM_PRINTCLIENT: {
            RECT client{};
            GetClientRect(box, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
            if (message == WM_ERASEBKGND) return 1;
            break;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
            SetTextColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNTEXT));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        default:
            break;
    }
    return DefSubclassProc(box, message, wParam, lParam);
}

// The size of the text in the control's font, in layout pixels.
SIZE TextSize(HWND control, HFONT font, UINT dpi) {
    const SIZE size = TextExtent(font, TextOf(control));
    return {MulDiv(size.cx, kLayoutDpi, static_cast<int>(dpi)) + 1,
            MulDiv(size.cy, kLayoutDpi, static_cast<int>(dpi))};
}

// The room a control of the layout has for its text, in layout pixels:
// a label up to its group box's border, a check box or radio item beside
// its box, a button within its edges.
int TextRoom(const ControlLayout& control) {
    const int box = MulDiv(GetSystemMetrics(SM_CXMENUCHECK), kLayoutDpi,
                           static_cast<int>(DpiOf(nullptr))) + 4;
    switch (control.kind) {
        case ControlKind::Label:
            return FormControl(control.parent).place.width - control.place.left - 3;
        case ControlKind::CheckBox:
            return control.place.width - box;
        case ControlKind::Button:
            return control.place.width - 8;
        case ControlKind::RadioGroup:
            return control.place.width - 10 - box;  // its items'
        default:
            return INT_MAX;
    }
}

bool TextsFit(HFONT font, UINT dpi) {
    const auto fits = [&](std::string_view text, int room) {
        return MulDiv(TextExtent(font, text).cx, kLayoutDpi, static_cast<int>(dpi)) < room;
    };
    for (const ControlLayout& control : FormControls()) {
        if (control.kind == ControlKind::RadioGroup) {
            for (int item = kRenameItem; item <= kCacheItem; ++item) {
                if (!fits(ItemText(item), TextRoom(control))) return false;
            }
        } else if (!fits(control.text, TextRoom(control))) {
            return false;
        }
    }
    return true;
}

// The layout's font where the system has it (Microsoft Sans Serif, which
// the layout was made for); where the system gives a wider font in its
// place, a face as narrow, else a smaller size, so that every text shows
// whole in its control and no label runs past its group box.
HFONT FittedLayoutFont(UINT dpi) {
    for (const int pixels : {11, 10, 9}) {
        for (const wchar_t* face : {L"Microsoft Sans Serif", L"Tahoma", L"Arial"}) {
            const HFONT font = MakeFont(face, pixels, dpi, false);
            if (TextsFit(font, dpi)) return font;
            DeleteObject(font);
        }
    }
    return MakeFont(L"Microsoft Sans Serif", 8, dpi, false);
}

}  // namespace

// Made in the layout's order, each after its parent; the order of making
// is the tab order among the children of one parent.
void TForm1::MakeControls() {
    int id = kFirstControlId;
    for (const ControlLayout& control : FormControls()) {
        const HWND parent = control.parent.empty() ? content_ : Made(control.parent);
        const HWND made = MakeLaidOut(parent, control, id++);
        // The log pane answers screen readers itself.
        if (control.kind != ControlKind::LogPane) {
            AnswerAccessibility(made, {os::WideForDisplay(AccessibleName(control.name)),
                                       os::WideForDisplay(AccessibleDescription(control.name)),
                                       0,
                                       {}});
        }
        controls_[control.name] = made;
        places_.emplace_back(made, control.place);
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
    const auto made = controls_.find(name);
    return made == controls_.end() ? nullptr : made->second;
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
    font_ = FittedLayoutFont(dpi_);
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
    Grow();
}

// The log pane takes what the window has beyond the layout's size; the
// content is at least as large as its controls, and scrolls where the
// window is smaller.
void TForm1::Grow() {
    RECT frame{};
    GetWindowRect(window_, &frame);
    const ScreenRect layout = LayoutPlace();
    const int wider = std::max(0, static_cast<int>(frame.right - frame.left) - layout.width);
    const int higher = std::max(0, static_cast<int>(frame.bottom - frame.top) - layout.height);
    ScreenRect pane = Scaled(FormControl(kGrowingControl).place, dpi_);
    pane.width += wider;
    pane.height += higher;
    SetWindowPos(Memo1, nullptr, pane.left, pane.top, pane.width, pane.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(content_, nullptr, 0, 0, pane.left + pane.width + Scaled(1, dpi_),
                 pane.top + pane.height + Scaled(1, dpi_), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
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

}  // namespace velloran
