#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "window/error_box.h"
#include "window/settings_store.h"
#include "window_logic/dialog_answers.h"
#include "window_logic/run_controller.h"

namespace velloran {

class HistoryDialog;
class OpenFileDialog;

// How the window's file dialogs and its history of runs are put to the
// user: shown, or, for tests, answered at once from a queue.
class DialogRunner : public DialogAnswers {
public:
    // Runs the dialog modally with `preset` proposed, or takes the next
    // queued answer instead: the chosen paths, or nothing for a cancel.
    std::optional<std::vector<std::string>> Run(OpenFileDialog& dialog, const std::string& preset);
    // The history of runs, or the next queued choice of a row.
    std::optional<std::size_t> Run(HistoryDialog& dialog, const HistoryTable& history);
};

// What the window gets from outside, so that a test can give its own: the
// runs' file system and progress delay, the message boxes, the dialogs and
// where the settings are kept. The program makes one for its window; it
// must outlive the window.
struct WindowServices {
    RunServices run;
    MessageBoxes boxes;
    DialogRunner dialogs;
    SettingsStore settings;
};

}  // namespace velloran
