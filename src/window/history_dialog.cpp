/*
 * Lets the user pick a run from a table and gives back its row. Choose() fills the table, runs the
 * dialog and reads the current row once it has closed. Table rows and history_.rows share one
 * order, so the same number indexes both. RowChosen() ties the undo button to the selected run,
 * and Choose() checks the run again before it answers.
 */
#include "window/history_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "window/byte_text.h"
#include "window_logic/velloran_window_logic.h"

namespace velloran {

namespace {

constexpr QSize kSize(900, 420);

}  // namespace

HistoryDialog::HistoryDialog(QWidget* parent)
    : QDialog(parent),
      empty_(new QLabel(QString::fromStdString(TextOf(CoreText::NoRunsYet) + "."), this)),
      table_(new QTableWidget(this)),
      undoButton_(new QPushButton(QString::fromStdString(TextOf(UiText::UndoButton)), this)),
      closeButton_(new QPushButton(QString::fromStdString(TextOf(UiText::CloseButton)), this)) {
    setObjectName(QStringLiteral("historyDialog"));
    setWindowTitle(QString::fromStdString(TextOf(UiText::HistoryTitle)));
    table_->setAccessibleName(QString::fromStdString(TextOf(UiText::HistoryTableName)));
    setSizeGripEnabled(true);
    resize(kSize);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    undoButton_->setDefault(true);
    auto* buttons = new QDialogButtonBox(this);
    // The roles decide which signal of the button box a click sends: accepted for undo, rejected
    // for close. Both are connected to the dialog below.
    buttons->addButton(undoButton_, QDialogButtonBox::AcceptRole);
    buttons->addButton(closeButton_, QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(empty_);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(table_, &QTableWidget::itemSelectionChanged, this, [this] { RowChosen(); });
    // A double click does not pass through the button, so it has to respect the button's state
    // itself.
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this] {
        if (undoButton_->isEnabled()) accept();
    });
}

std::optional<std::size_t> HistoryDialog::Choose(const HistoryTable& history) {
    Fill(history);
    const int result = exec();
    const int row = table_->currentRow();
    // The current row is -1 when there is none, so this is tested before the row is used as an
    // index.
    if (result != QDialog::Accepted || row < 0 || !history_.rows[row].undoable) return std::nullopt;
    return static_cast<std::size_t>(row);
}

// The first run that can still be undone is chosen at first.
void HistoryDialog::Fill(const HistoryTable& history) {
    // Stored before the table changes, because selecting a row calls RowChosen(), which reads
    // history_.
    history_ = history;
    table_->clear();
    table_->setColumnCount(static_cast<int>(history.columns.size()));
    table_->setRowCount(static_cast<int>(history.rows.size()));
    QStringList titles;
    for (const std::string& title : history.columns) titles << FromBytes(title);
    table_->setHorizontalHeaderLabels(titles);
    int first = -1;
    for (int row = 0; row < table_->rowCount(); ++row) {
        const HistoryTable::Row& run = history.rows[row];
        for (int column = 0; column < table_->columnCount(); ++column) {
            // The table owns the items. Each run needs at least as many cells as there are
            // columns.
            table_->setItem(row, column, new QTableWidgetItem(FromBytes(run.cells[column])));
        }
        // With runs that are not undoable, undoable, undoable, first becomes 1 and stays there.
        if (first < 0 && run.undoable) first = row;
    }
    table_->resizeColumnsToContents();
    // Either the label or the table is visible, not both.
    empty_->setVisible(history.rows.empty());
    table_->setVisible(!history.rows.empty());
    if (first >= 0) table_->selectRow(first);
    // Called directly as well, since with no row to select no signal need come, and the button
    // would keep its state from the last time.
    RowChosen();
    table_->setFocus();
}

void HistoryDialog::RowChosen() {
    const int row = table_->currentRow();
    // Fill() replaces history_ while the table still has its old rows, so the row is held against
    // the new count before it is used.
    undoButton_->setEnabled(row >= 0 && row < static_cast<int>(history_.rows.size()) &&
                            history_.rows[row].undoable);
}

}  // namespace velloran
