#pragma once

#include <windows.h>

#include <functional>

namespace velloran {

class PlanPreview;

// The preview of a plan, before anything moves: the counts, what else the
// run will do, a list of the chosen files with the new name and the state
// of each (refused and missing ones in red), the filter that shows only
// those, "Umbenennen" (the default button, Enter) and "Abbrechen" (Escape,
// the close button). The list is virtual: it asks for the rows it draws,
// so 100,000 files cost nothing until they are shown. The window is owned
// by the main window, which takes no input while it is shown, as during a
// run; it is not modal in the system's sense, so that the main window's
// close button still ends the program.
class PreviewDialog {
public:
    struct Answers {
        std::function<void()> confirmed;
        std::function<void()> cancelled;
        std::function<void(bool onlyProblems)> filterChosen;
    };

    PreviewDialog(HWND owner, Answers answers);
    ~PreviewDialog();
    PreviewDialog(const PreviewDialog&) = delete;
    PreviewDialog& operator=(const PreviewDialog&) = delete;

    // Shows the preview, or shows it anew (its filter changed). It must
    // stay until Forget.
    void Show(const PlanPreview& preview);
    // Hides the dialog and lets go of the preview.
    void Forget();

    HWND Handle() const { return window_; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Notified(NMHDR& header);
    void MakeColumns();
    void Layout(UINT dpi);

    HWND owner_;
    Answers answers_;
    const PlanPreview* preview_ = nullptr;
    HWND window_ = nullptr;
    HWND counts_ = nullptr;
    HWND note_ = nullptr;
    HWND onlyProblems_ = nullptr;
    HWND list_ = nullptr;
    HWND rename_ = nullptr;
    HWND cancel_ = nullptr;
    HFONT font_ = nullptr;
    HFONT bold_ = nullptr;
    UINT dpi_ = 96;
};

}  // namespace velloran
