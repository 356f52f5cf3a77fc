#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;

namespace velloran {

class PlanPreview;
class PreviewModel;

// The preview of a plan, before anything moves: the counts, what else the
// run will do, a table of the chosen files with the new name and the state
// of each, the filter that shows only the refused and missing ones,
// "Umbenennen" (the default button, Enter) and "Abbrechen" (Escape, the
// close button). The window takes no input while it is shown, as during a
// run; it is not modal in Qt's sense, so that closing the window still
// ends the program at any time. Its parts bear object names:
// "previewCounts", "onlyProblems", "previewTable", "renameButton",
// "cancelButton".
class PreviewDialog : public QDialog {
    Q_OBJECT

public:
    explicit PreviewDialog(QWidget* parent);

    // Shows the preview, or shows it anew (its filter changed). It must
    // stay until Forget.
    void Show(const PlanPreview& preview);
    // Hides the dialog and lets go of the preview.
    void Forget();

signals:
    void Confirmed();
    void Cancelled();
    void FilterChosen(bool onlyProblems);

protected:
    void accept() override;
    void reject() override;

private:
    void MakeTable();

    QLabel* counts_;
    QLabel* note_;
    QCheckBox* onlyProblems_;
    QTableView* table_;
    PreviewModel* model_;
    QPushButton* renameButton_;
    QPushButton* cancelButton_;
};

}  // namespace velloran
