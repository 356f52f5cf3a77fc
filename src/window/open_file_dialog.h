#pragma once

#include <QString>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QFileDialog;
class QWidget;

namespace velloran {

// An open-file dialog, made once with the window and reused by every run.
// What it keeps between runs (the last choice, the path it proposes) is the
// window logic's; the dialog leaves nothing behind when it closes.
class OpenFileDialog {
public:
    struct Settings {
        bool severalFiles = false;  // choose several existing files
        bool resizable = true;
        QString title;   // empty: the standard title
        QString filter;  // empty: every file is listed

        // Several existing files at once, resizable, no title and no filter.
        static Settings SeveralFiles() { return {true, true, {}, {}}; }
        // One file, whose name need not exist; not resizable.
        static Settings OneFile(QString title, QString filter) {
            return {false, false, std::move(title), std::move(filter)};
        }
    };

    OpenFileDialog(QWidget* parent, const Settings& settings);
    OpenFileDialog(const OpenFileDialog&) = delete;
    OpenFileDialog& operator=(const OpenFileDialog&) = delete;

    // Opens the dialog modally with `preset` (a path or a name) proposed:
    // the full path of every chosen file, in the dialog's order, or nothing
    // when the user cancelled.
    std::optional<std::vector<std::string>> Ask(const std::string& preset);

    // The Qt dialog itself, for its settings.
    QFileDialog& Dialog() { return *dialog_; }

private:
    QFileDialog* dialog_;  // owned by the parent widget
    bool resizable_;
};

}  // namespace velloran
