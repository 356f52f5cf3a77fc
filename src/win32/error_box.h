#pragma once

#include <windows.h>

#include <deque>
#include <optional>
#include <string>

namespace velloran {

// Every message box of the window goes through one object of this kind, so
// that a test can answer a box and look at it without a modal loop.
class MessageBoxes {
public:
    struct Shown {
        std::string caption;  // UTF-8
        std::string text;
        UINT type = 0;  // MB_ICONERROR | MB_OK...
    };

    // A modal box with the stop icon and one OK button: IDOK.
    int Critical(HWND owner, const std::string& caption, const std::string& text);

    // A modal box with the question icon and two buttons that bear the texts
    // given ("&" before a mnemonic): IDYES for the first, IDNO for the
    // second, also for Escape and the close button.
    int Question(HWND owner, const std::string& caption, const std::string& text,
                 const std::string& yesText, const std::string& noText);

    // Test seams: the next box is not shown but answered at once; while
    // recording is on, every box asked for is kept for ShownBoxes().
    void SetNextAnswer(int answer) { nextAnswer_ = answer; }
    void SetRecording(bool on) { recording_ = on; }
    const std::deque<Shown>& ShownBoxes() const { return shown_; }
    void ClearShown() { shown_.clear(); }

private:
    std::optional<int> nextAnswer_;
    bool recording_ = false;
    std::deque<Shown> shown_;
};

}  // namespace velloran
