#pragma once

#include <QDialog>
#include <cstddef>
#include <optional>

#include "window_logic/velloran_window_logic.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace velloran {

// The history of runs: a table of the runs, the newest first, and
// "Rückgängig machen" (the default button, Enter; only for a run that can
// still be undone) and "Schließen" (Escape). Modal.
class HistoryDialog : public QDialog {
    Q_OBJECT

public:
    explicit HistoryDialog(QWidget* parent);

    // Shows the table until the user closes the dialog: the row chosen to
    // be undone, or nothing.
    std::optional<std::size_t> Choose(const HistoryTable& history);

private:
    void Fill(const HistoryTable& history);
    void RowChosen();

    HistoryTable history_;
    QLabel* empty_;
    QTableWidget* table_;
    QPushButton* undoButton_;
    QPushButton* closeButton_;
};

}  // namespace velloran
