/*
 * Keeps a small window of fixed size in step with a run. Update is given the whole state each
 * time, changes only the controls that differ from it, and shows the window if it is hidden; Hide
 * puts it away for the next run. The button, Escape and the close button all end in the one
 * callback, which only passes on the wish to cancel: the dialog stays up until Hide is called.
 */
#include "win32/progress_dialog.h"

#include <commctrl.h>
#include <oleacc.h>

#include <string>

#include "core/os/windows/wide_text.h"
#include "win32/accessibility.h"
#include "win32/controls.h"
#include "win32/dpi.h"
#include "window_logic/velloran_window_logic.h"

namespace velloran {

namespace {

constexpr wchar_t kClassName[] = L"VelloranProgress";
// The bar counts in thousandths, whatever the number of files.
constexpr int kBarSteps = 1000;
// The client area, in pixels at 96 pixels per inch.
constexpr int kWidth = 360;
constexpr int kHeight = 112;

}  // namespace

ProgressDialog::ProgressDialog(HWND owner, std::function<void()> cancelClicked)
    : owner_(owner), cancelClicked_(std::move(cancelClicked)) {
    RegisterWindowClass(kClassName, nullptr);
    window_ = CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, kClassName, L"",
                              WS_POPUP | WS_CAPTION | WS_SYSMENU, CW_USEDEFAULT, CW_USEDEFAULT,
                              kWidth, kHeight, owner, nullptr, GetModuleHandleW(nullptr), nullptr);
    // The order matters: Procedure uses the stored address without testing it for null, so the
    // address must be in place before the procedure is.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
    mode_ = MakeControl(window_, WC_STATICW, "", SS_LEFT | SS_NOPREFIX, 0);
    label_ = MakeControl(window_, WC_STATICW, "", SS_LEFT | SS_NOPREFIX, 0);
    bar_ = MakeControl(window_, PROGRESS_CLASSW, "", 0, 0);
    SendMessageW(bar_, PBM_SETRANGE32, 0, kBarSteps);
    // How far, as a share of the whole.
    const HWND bar = bar_;
    AnswerAccessibility(bar_, {os::WideForDisplay(TextOf(UiText::ProgressBarName)), L"",
                               ROLE_SYSTEM_PROGRESSBAR, [bar] {
                                   const auto done = SendMessageW(bar, PBM_GETPOS, 0, 0);
                                   return std::to_wstring(done * 100 / kBarSteps) + L" %";
                               }});
    cancel_ =
        MakeControl(window_, WC_BUTTONW, TextOf(UiText::CancelButton), BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL);
    Layout(DpiOf(owner_));
}

ProgressDialog::~ProgressDialog() {
    // The controls go with the window, before the fonts they draw with are deleted.
    DestroyWindow(window_);
    if (font_ != nullptr) DeleteObject(font_);
    if (bold_ != nullptr) DeleteObject(bold_);
}

// Runs at construction and at each change of density. The size comes from the constants and not
// from the window, and the position is left alone. In units of 96 pixels per inch the button spans
// 262 to 350 across and 76 to 102 down, leaving a margin of 10 at the right and the bottom.
void ProgressDialog::Layout(UINT dpi) {
    if (font_ != nullptr) DeleteObject(font_);
    if (bold_ != nullptr) DeleteObject(bold_);
    font_ = MakeLayoutFont(dpi, false);
    bold_ = MakeLayoutFont(dpi, true);
    RECT frame{0, 0, Scaled(kWidth, dpi), Scaled(kHeight, dpi)};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE)));
    SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const int margin = 10;
    const int width = kWidth - 2 * margin;
    PlaceControl(mode_, {margin, 8, width, 16}, dpi, bold_);
    PlaceControl(label_, {margin, 28, width, 16}, dpi, font_);
    PlaceControl(bar_, {margin, 48, width, 18}, dpi, font_);
    PlaceControl(cancel_, {kWidth - margin - 88, 76, 88, 26}, dpi, font_);
}

void ProgressDialog::Update(const ProgressShown& progress) {
    // Only what changed is set: each text set repaints its control.
    const auto show = [](HWND control, const std::string& text) {
        if (TextOf(control) != text) SetWindowTextW(control, os::WideForDisplay(text).c_str());
    };
    show(window_, progress.title);
    show(mode_, progress.title);
    show(label_, progress.text);
    // A run with no files yet stays at 0 instead of dividing by zero. Multiplying comes before
    // dividing so that the fraction is not lost: 3 of 8 files gives 3000 / 8 = 375.
    const auto value =
        progress.total == 0 ? 0 : static_cast<WPARAM>(progress.done * kBarSteps / progress.total);
    if (static_cast<WPARAM>(SendMessageW(bar_, PBM_GETPOS, 0, 0)) != value) {
        SendMessageW(bar_, PBM_SETPOS, value, 0);
    }
    // The button should be enabled exactly while no cancelling is under way, so equal values here
    // mean that it is in the wrong state.
    if ((IsWindowEnabled(cancel_) != FALSE) == progress.cancelling) {
        EnableWindow(cancel_, progress.cancelling ? FALSE : TRUE);
    }
    if (IsWindowVisible(window_)) return;
    // In the middle of the window, the first time and every time it shows.
    CentreOnOwner(window_, owner_);
    ShowWindow(window_, SW_SHOW);
}

void ProgressDialog::Hide() {
    // The window is only hidden, so the next Update finds it invisible, centres it anew and shows
    // it.
    ShowWindow(window_, SW_HIDE);
}

LRESULT CALLBACK ProgressDialog::Procedure(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
    auto* self = reinterpret_cast<ProgressDialog*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
        case WM_COMMAND:
            // The button, and Escape through the dialog keys.
            if (LOWORD(wParam) == IDCANCEL) self->cancelClicked_();
            return 0;
        case WM_CLOSE:
            // Closing counts as cancelling and is not passed on, since the default handling would
            // destroy a window that Update and the destructor still use.
            self->cancelClicked_();
            return 0;
        case WM_DPICHANGED:
            self->Layout(HIWORD(wParam));
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace velloran
