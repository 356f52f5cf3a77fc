#pragma once

#include <QString>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QFileDialog;
class QWidget;

namespace velloran {

// An open-file dialog over Qt's own file dialog widget, made once with the
// window and reused by every run. It keeps its last choice as the next
// preset and leaves the process's current directory at the folder of the
// chosen files.
class OpenFileDialog {
public:
    struct Settings {
        bool severalFiles = false;  // choose several existing files
        bool resizable = true;
        QString title;       // empty: Qt's standard title
        QString filter;      // empty: every file is listed
        std::string preset;  // the name first proposed

        // Several existing files at once, resizable, no title and no filter.
        static Settings SeveralFiles() { return {true, true, {}, {}, {}}; }
        // One file, whose name need not exist; not resizable.
        static Settings OneFile(QString title, QString filter, std::string preset) {
            return {false, false, std::move(title), std::move(filter), std::move(preset)};
        }
    };

    OpenFileDialog(QWidget* parent, const Settings& settings);
    ~OpenFileDialog();
    OpenFileDialog(const OpenFileDialog&) = delete;
    OpenFileDialog& operator=(const OpenFileDialog&) = delete;

    // Empties ChosenPaths, opens the dialog modally with FileName as the
    // preset and returns true when the user confirmed a choice. Raises
    // EAmbiguousChoice, keeping the last choice, when a chosen name may
    // stand for another file than the one shown.
    bool RunDialog();
    // The full path of every chosen file, in the dialog's order.
    const std::vector<std::string>& ChosenPaths() const { return chosenPaths_; }
    // The first chosen path; the preset before the first choice.
    const std::string& FileName() const { return fileName_; }
    // Takes paths (not empty) as if the user had chosen them in the dialog:
    // files dropped onto the window.
    void TakeChoice(std::vector<std::string> paths);

    // The Qt dialog itself, for its settings.
    QFileDialog& Dialog() { return *dialog_; }

    // Test seam: the next RunDialog() of any dialog does not open but takes
    // this answer: the chosen paths, or no value for a cancel.
    static void SetNextAnswer(std::optional<std::vector<std::string>> paths);
    static int PendingAnswers();
    static void ClearAnswers();

private:
    bool AskUser(std::vector<std::string>& paths);

    QFileDialog* dialog_;  // owned by the parent widget
    bool resizable_;
    std::vector<std::string> chosenPaths_;
    std::string fileName_;
};

}  // namespace velloran
