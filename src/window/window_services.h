#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "window/message_boxes.h"
#include "window/settings_file.h"
#include "window_logic/velloran_window_logic.h"

class QWidget;

namespace velloran {

class HistoryDialog;
class OpenFileDialog;

// How the window's dialogs are put to the user: shown (ShownDialogs), or
// answered by a test.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Runs the file dialog modally with `preset` proposed: the chosen
    // paths, or nothing when the user cancelled.
    virtual std::optional<std::vector<std::string>> Run(OpenFileDialog& dialog,
                                                        const std::string& preset) = 0;
    // The history of runs: the row chosen to be undone, or nothing.
    virtual std::optional<std::size_t> Run(HistoryDialog& dialog, const HistoryTable& history) = 0;
    // The save dialog of the log over the window (WindowView::ChooseLogFile).
    virtual std::optional<std::string> ChooseLogFile(QWidget* parent,
                                                     const std::string& preset) = 0;
};

class ShownDialogs : public Dialogs {
public:
    std::optional<std::vector<std::string>> Run(OpenFileDialog& dialog,
                                                const std::string& preset) override;
    std::optional<std::size_t> Run(HistoryDialog& dialog, const HistoryTable& history) override;
    std::optional<std::string> ChooseLogFile(QWidget* parent, const std::string& preset) override;
};

// What the window gets from outside, so that a test can give its own: the
// runs' file system and progress delay, the message boxes, the dialogs and
// where the settings are kept. It must outlive the window.
class WindowServices {
public:
    virtual ~WindowServices() = default;

    virtual MessageBoxes& Boxes() = 0;
    virtual Dialogs& DialogsShown() = 0;
    virtual SettingsStore& Settings() = 0;
    // Where the file dialog finds the mounted cards and sticks.
    virtual std::vector<std::string> MediaFolders() = 0;

    RunServices run;
};

// The program's own: the system's boxes and dialogs, the user's settings
// file, the user's folders of removable media.
class SystemServices : public WindowServices {
public:
    SystemServices();

    MessageBoxes& Boxes() override { return boxes_; }
    Dialogs& DialogsShown() override { return dialogs_; }
    SettingsStore& Settings() override { return settings_; }
    std::vector<std::string> MediaFolders() override;

private:
    SystemMessageBoxes boxes_;
    ShownDialogs dialogs_;
    SettingsFile settings_;
};

}  // namespace velloran
