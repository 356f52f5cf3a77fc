#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "window/error_box.h"
#include "window/settings_store.h"
#include "window_logic/run_controller.h"

namespace velloran {

class HistoryDialog;
class OpenFileDialog;

// How the window's file dialogs and its history of runs are put to the user: shown, or, for tests,
// answered at once from a queue.
class DialogRunner {
public:
    // Runs the dialog modally with `preset` proposed, or takes the next
    // queued answer instead: the chosen paths, or nothing for a cancel.
    std::optional<std::vector<std::string>> Run(OpenFileDialog& dialog, const std::string& preset);
    // The history of runs, or the next queued choice of a row.
    std::optional<std::size_t> Run(HistoryDialog& dialog, const HistoryTable& history);

    // Test seams.
    void SetNextAnswer(std::optional<std::vector<std::string>> paths) {
        queued_.push_back(std::move(paths));
    }
    void SetNextRunChoice(std::optional<std::size_t> row) { runChoices_.push_back(row); }
    int PendingAnswers() const { return static_cast<int>(queued_.size() + runChoices_.size()); }
    void ClearAnswers() {
        queued_.clear();
        runChoices_.clear();
    }

private:
    std::deque<std::optional<std::vector<std::string>>> queued_;
    std::deque<std::optional<std::size_t>> runChoices_;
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
