#pragma once

#include <string>
#include <utility>
#include <vector>

namespace velloran {

// What a file dialog keeps between runs: the paths last chosen in it (or
// dropped onto the window for its mode) and the path it proposes next.
class FileChoice {
public:
    explicit FileChoice(std::string preset) : fileName_(std::move(preset)) {}

    // The first chosen path; the preset before the first choice.
    const std::string& FileName() const { return fileName_; }
    // The full path of every chosen file, in the dialog's order; empty
    // while the dialog is open and after a cancel.
    const std::vector<std::string>& ChosenPaths() const { return chosenPaths_; }

    // The dialog opens: the last choice is no longer the run's.
    void Clear() { chosenPaths_.clear(); }
    // The path proposed next, as a choice of an earlier start left it.
    void Propose(std::string path) {
        if (!path.empty()) fileName_ = std::move(path);
    }
    // Takes paths (not empty) as the choice. The process's current folder
    // becomes the folder of the first, so that a bare name handed to the
    // file system lands beside the chosen files, whatever folder the
    // program was started in.
    void Take(std::vector<std::string> paths);

private:
    std::vector<std::string> chosenPaths_;
    std::string fileName_;
};

}  // namespace velloran
