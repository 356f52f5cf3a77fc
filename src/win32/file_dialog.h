#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>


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

// The system's dialog for saving the log, modal to owner, with `preset` (a
// path, or a bare name for the dialog's own folder) proposed: the path
// chosen, or nothing. It asks nothing about a file that bears the name; the
// window's logic does.
std::optional<std::string> AskLogFile(HWND owner, const std::string& preset);

}  // namespace velloran
