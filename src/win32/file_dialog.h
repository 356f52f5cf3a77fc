#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "window_logic/dialog_answers.h"
#include "window_logic/window_view.h"

namespace velloran {

// The system's dialog for opening files, as the window uses it twice: for
// several files of the number modes, and for the cache's index.
struct OpenFileDialog {
    bool severalFiles = false;
    // Only names that exist may be chosen (the number modes); the index may
    // be typed, whether it exists or not.
    bool fileMustExist = true;
    std::string title;          // empty: the system's own
    std::string filterName;     // empty: every file is listed
    std::string filterPattern;  // "cache.ini"

    static OpenFileDialog SeveralFiles() { return {true, true, "", "", ""}; }
    static OpenFileDialog OneFile(const std::string& name) {
        return {false, false, name, name, name};
    }

    // Shows the dialog, modal to owner, with `preset` (a path or a bare name,
    // or empty) proposed: the full path of every chosen file in the dialog's
    // order, or nothing when the user cancelled or the dialog failed. The
    // process's current folder stays as it was.
    std::optional<std::vector<std::string>> Ask(HWND owner, const std::string& preset) const;
};

// How the window's file dialogs and its history of runs are put to the
// user: shown, or, for tests, answered at once from a queue.
class DialogRunner : public DialogAnswers {
public:
    std::optional<std::vector<std::string>> Run(const OpenFileDialog& dialog, HWND owner,
                                                const std::string& preset);
    // The history of runs (ChooseRunFromHistory), or the next queued choice.
    std::optional<std::size_t> Run(HWND owner, const HistoryTable& history);
};

}  // namespace velloran
