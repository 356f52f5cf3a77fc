#pragma once

#include <windows.h>

#include <functional>

#include "window_logic/velloran_window_logic.h"

namespace velloran {

// The dialog of a long run: the mode's name (as its title and once more
// inside, in bold), how many of the run's files are done, a progress bar and
// "Abbrechen". It stays until the run has ended: Escape and its close
// button cancel, as the button does. It is owned by the window, which takes
// no input while a run lasts, but is not modal in the system's sense, so
// that the window's own close button still ends a run.
class ProgressDialog {
public:
    ProgressDialog(HWND owner, std::function<void()> cancelClicked);
    ~ProgressDialog();
    ProgressDialog(const ProgressDialog&) = delete;
    ProgressDialog& operator=(const ProgressDialog&) = delete;

    // Shows what the run's logic says; the first time also shows the dialog,
    // in the middle of its owner.
    void Update(const ProgressShown& progress);
    void Hide();

    HWND Handle() const { return window_; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Layout(UINT dpi);

    HWND owner_;
    std::function<void()> cancelClicked_;
    HWND window_ = nullptr;
    HWND mode_ = nullptr;
    HWND label_ = nullptr;
    HWND bar_ = nullptr;
    HWND cancel_ = nullptr;
    HFONT font_ = nullptr;
    HFONT bold_ = nullptr;
};

}  // namespace velloran
