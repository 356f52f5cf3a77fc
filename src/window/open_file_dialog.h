#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QItemSelection;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class QTreeView;

namespace velloran {

class FolderModel;

// The window's open-file dialog, made once with the window and reused by
// every run: the folder's list (navigation by double click, Backspace,
// "Suchen in", back, forward and up), the places (the home folder, the
// computer, and the cards and sticks mounted now), a name box that takes
// typed names, paths and wildcards, the file-type filter, and German texts.
// It lists the folder afresh each time it shows it, on a flat model that a
// selection of 100,000 files does not slow down, and keeps nothing of the
// folder once it has closed: what lasts between runs (the last choice, the
// path proposed) is the window logic's.
//
// Its parts bear object names: the folder's list "folderView" (on the
// model of its folder), the name box "fileNameEdit", the file types
// "fileTypeCombo", the places "places" and "Suchen in" "lookInCombo".
class OpenFileDialog : public QDialog {
    Q_OBJECT

public:
    struct Settings {
        bool severalFiles = false;  // several existing files; else one name, which need not exist
        bool resizable = true;
        QString title;   // empty: "Öffnen"
        QString filter;  // "description (pattern ...)", several joined by ";;"; empty: every file

        // Several existing files at once, resizable, no title and no filter.
        static Settings SeveralFiles() { return {true, true, {}, {}}; }
        // One file, whose name need not exist; not resizable.
        static Settings OneFile(QString title, QString filter) {
            return {false, false, std::move(title), std::move(filter)};
        }
    };

    // The folders in which the system mounts removable media
    // (SystemServices::MediaFolders): each folder in them is a place. The
    // dialog takes the model of its folders, or makes its own.
    OpenFileDialog(QWidget* parent, Settings settings, std::vector<std::string> mediaFolders = {},
                   FolderModel* model = nullptr);
    ~OpenFileDialog() override;

    // Opens the dialog modally with `preset` (a path or a bare name)
    // proposed: the full path of every chosen file, in the dialog's order,
    // or nothing when the user cancelled.
    std::optional<std::vector<std::string>> Ask(const std::string& preset);

    // Shows a folder (with or without its last separator), as if the user
    // went there.
    void ShowFolder(std::string folder);
    const std::string& Folder() const;

protected:
    void done(int result) override;

private:
    void MakeControls();
    void ConnectEvents();
    void Show(const std::string& folder);
    void Open();
    bool OpenTyped(const QString& text);
    void OpenSelected();
    void Enter(int row);
    void GoBack();
    void GoForward();
    void GoUp();
    void FilterChosen(int index);
    void SelectionChanged();
    void FillLookIn();
    void FillPlaces();
    std::vector<int> SelectedRows() const;
    std::string Resolved(const std::string& name) const;
    void Refuse(const QString& name);

    Settings settings_;
    std::vector<std::string> mediaFolders_;
    QStringList filters_;
    std::vector<std::string> patterns_;
    FolderModel* model_;
    QComboBox* lookIn_;
    QToolButton* backButton_;
    QToolButton* forwardButton_;
    QToolButton* upButton_;
    QListWidget* places_;
    QTreeView* view_;
    QLineEdit* nameEdit_;
    QComboBox* fileType_;
    QPushButton* openButton_;
    QPushButton* cancelButton_;
    std::vector<std::string> back_;
    std::vector<std::string> forward_;
    std::string lastFolder_;
    // Whether the name box shows the selection, or what the user typed.
    bool nameBoxIsSelection_ = false;
    std::vector<std::string> chosen_;
};

}  // namespace velloran
