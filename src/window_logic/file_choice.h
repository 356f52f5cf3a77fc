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

    // What the dialog proposes: FileName(), or where that is a bare name and
    // the dialog has not been shown yet, the name in `lastFolder` (the
    // folder of the last choice in any dialog, empty before the first), so
    // that it opens beside the files chosen last. A dialog shown once opens
    // where it was left.
    std::string Proposal(const std::string& lastFolder) const;
    // The dialog opens: the last choice is no longer the run's.
    void Clear() {
        chosenPaths_.clear();
        shown_ = true;
    }
    // The path proposed next, as a choice of an earlier start left it.
    void Propose(std::string path) {
        if (!path.empty()) fileName_ = std::move(path);
    }
    // Takes paths (not empty) as the choice.
    void Take(std::vector<std::string> paths);

private:
    std::vector<std::string> chosenPaths_;
    std::string fileName_;
    bool shown_ = false;
};

}  // namespace velloran
