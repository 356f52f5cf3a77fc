#pragma once

#include <QDialog>

#include "window_logic/velloran_window_logic.h"

class QCloseEvent;
class QLabel;
class QProgressBar;
class QPushButton;

namespace velloran {

// The dialog of a long run: the mode's name (as its title and, for window
// managers that show no title, once more inside), how many of the run's
// files are done, and "Abbrechen". It stays until the run has ended:
// neither Escape nor its close button hides it, both cancel.
// It is modal to the window in effect (the window takes no input while a
// run lasts), not in Qt's sense: Qt drops the window manager's close of a
// window under a modal dialog, and closing the window must end a run at any
// time. Its parts bear object names: "progressText", "cancelButton".
class ProgressDialog : public QDialog {
    Q_OBJECT

public:
    explicit ProgressDialog(QWidget* parent);

    // Shows what the run's logic says: the mode, how far it is, and after
    // "Abbrechen", until the core has reached a point where it may stop,
    // that it stops.
    void Update(const ProgressShown& progress);

signals:
    void CancelClicked();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* mode_;
    QLabel* label_;
    QProgressBar* bar_;
    QPushButton* cancelButton_;
};

}  // namespace velloran
