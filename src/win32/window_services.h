#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "win32/file_dialog.h"
#include "win32/message_boxes.h"
#include "win32/registry_settings.h"
#include "window_logic/velloran_window_logic.h"

namespace velloran {

// How the window's dialogs are put to the user: shown (ShownDialogs), or
// answered by a test.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The file dialog, modal to owner, with `preset` proposed: the chosen
    // paths, or nothing when the user cancelled or the dialog failed.
    virtual std::optional<std::vector<std::string>> Run(const OpenFileDialog& dialog, HWND owner,
                                                        const std::string& preset) = 0;
    // The history of runs (ChooseRunFromHistory): the row chosen, or nothing.
    virtual std::optional<std::size_t> Run(HWND owner, const HistoryTable& history) = 0;
    // The save dialog of the log (WindowView::ChooseLogFile).
    virtual std::optional<std::string> ChooseLogFile(HWND owner, const std::string& preset) = 0;
};

class ShownDialogs : public Dialogs {
public:
    std::optional<std::vector<std::string>> Run(const OpenFileDialog& dialog, HWND owner,
                                                const std::string& preset) override;
    std::optional<std::size_t> Run(HWND owner, const HistoryTable& history) override;
    std::optional<std::string> ChooseLogFile(HWND owner, const std::string& preset) override;
};

// What the window gets from outside, so that a test can give its own: the
// runs' file system and progress delay, the message boxes, the dialogs and
// where the options are kept. It must outlive the window.
class WindowServices {
public:
    virtual ~WindowServices() = default;

    virtual MessageBoxes& Boxes() = 0;
    virtual Dialogs& DialogsShown() = 0;
    virtual SettingsStore& Settings() = 0;

    RunServices run;
};

// The program's own: the system's boxes and dialogs, the user's settings in
// the registry.
class SystemServices : public WindowServices {
public:
    MessageBoxes& Boxes() override { return boxes_; }
    Dialogs& DialogsShown() override { return dialogs_; }
    SettingsStore& Settings() override { return settings_; }

private:
    SystemMessageBoxes boxes_;
    ShownDialogs dialogs_;
    RegistrySettings settings_;
};

}  // namespace velloran
