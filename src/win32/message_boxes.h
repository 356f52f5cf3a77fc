#pragma once

#include <windows.h>

#include <string>

namespace velloran {

// The window's message boxes, as a service that it is given: the system's
// own (SystemMessageBoxes), or a stand-in of a test that answers at once.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // A modal box with the stop icon and one OK button: IDOK. Texts UTF-8.
    virtual int Critical(HWND owner, const std::string& caption, const std::string& text) = 0;

    // A modal box with the question icon and two buttons that bear the texts
    // given ("&" before a mnemonic): IDYES for the first, IDNO for the
    // second, also for Escape and the close button.
    virtual int Question(HWND owner, const std::string& caption, const std::string& text,
                         const std::string& yesText, const std::string& noText) = 0;
};

class SystemMessageBoxes : public MessageBoxes {
public:
    int Critical(HWND owner, const std::string& caption, const std::string& text) override;
    // A task dialog, since a message box cannot name its buttons.
    int Question(HWND owner, const std::string& caption, const std::string& text,
                 const std::string& yesText, const std::string& noText) override;
};

}  // namespace velloran
