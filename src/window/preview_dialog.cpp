/*
 * Shows a plan's preview in a table and passes the user's answer on as signals, without acting on
 * it. Show fills the texts and hands the preview to the model, both for the first opening and for
 * a refresh while visible; Forget hides the dialog and detaches the model. The model keeps a
 * pointer to the preview, so the preview must live from Show until Forget. Neither button closes
 * the dialog: whoever receives Confirmed or Cancelled has to call Forget.
 */
#include "window/preview_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>
#include <iterator>
#include <vector>

#include "window/preview_model.h"
#include "window_logic/velloran_window_logic.h"

namespace velloran {

namespace {

constexpr QSize kSize(860, 500);
// The first widths of the name, new name and state columns; the folder
// takes the rest. Measuring the contents would read every row.
constexpr int kColumnWidths[] = {180, 180, 280};

}  // namespace

PreviewDialog::PreviewDialog(QWidget* parent)
    : QDialog(parent),
      counts_(new QLabel(this)),
      note_(new QLabel(this)),
      onlyProblems_(new QCheckBox(QString::fromStdString(TextOf(UiText::PreviewFilter)), this)),
      table_(new QTableView(this)),
      model_(new PreviewModel(this)),
      renameButton_(new QPushButton(QString(), this)),
      cancelButton_(new QPushButton(QString::fromStdString(TextOf(UiText::CancelButton)), this)) {
    setObjectName(QStringLiteral("previewDialog"));
    counts_->setObjectName(QStringLiteral("previewCounts"));
    onlyProblems_->setObjectName(QStringLiteral("onlyProblems"));
    renameButton_->setObjectName(QStringLiteral("renameButton"));
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    setSizeGripEnabled(true);
    resize(kSize);
    counts_->setWordWrap(true);
    counts_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    note_->setWordWrap(true);
    QFont bold = note_->font();
    bold.setBold(true);
    note_->setFont(bold);
    MakeTable();

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(renameButton_, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancelButton_, QDialogButtonBox::RejectRole);
    renameButton_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &PreviewDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PreviewDialog::reject);
    // Ticking the box filters nothing here: the signal asks for a changed preview, which arrives
    // through another call of Show.
    connect(onlyProblems_, &QCheckBox::toggled, this, &PreviewDialog::FilterChosen);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(counts_);
    layout->addWidget(note_);
    layout->addWidget(onlyProblems_);
    layout->addWidget(table_, 1);
    layout->addWidget(buttons);
    setTabOrder(onlyProblems_, table_);
    setTabOrder(table_, renameButton_);
    setTabOrder(renameButton_, cancelButton_);
}

// Every row has the same height and no column is measured, so that the
// table's cost does not grow with its rows.
void PreviewDialog::MakeTable() {
    table_->setObjectName(QStringLiteral("previewTable"));
    table_->setAccessibleName(QString::fromStdString(TextOf(UiText::PreviewTableName)));
    table_->setModel(model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setWordWrap(false);
    // Cuts long texts in the middle, so that the start of a name and its extension both stay
    // readable.
    table_->setTextElideMode(Qt::ElideMiddle);
    table_->setShowGrid(false);
    table_->setAlternatingRowColors(true);
    QHeaderView* rows = table_->verticalHeader();
    // Fixed heights keep the header from asking the rows for their size; the one height comes from
    // the font, with 4 pixels to spare.
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(table_->fontMetrics().height() + 4);
    QHeaderView* columns = table_->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setStretchLastSection(true);
}

void PreviewDialog::Show(const PlanPreview& preview) {
    setWindowTitle(QString::fromStdString(TextOf(UiText::PreviewTitle, {preview.ModeName()})));
    renameButton_->setText(QString::fromStdString(preview.ConfirmText()));
    counts_->setText(QString::fromStdString(preview.CountsText()));
    note_->setText(QString::fromStdString(preview.Note()));
    // Hidden when empty, so that the layout leaves no gap for it.
    note_->setVisible(!preview.Note().empty());
    {
        // setChecked would send toggled, and FilterChosen would then go out as if the user had
        // ticked the box.
        const QSignalBlocker quiet(onlyProblems_);
        onlyProblems_->setChecked(preview.OnlyProblems());
    }
    // A new set of rows resets the columns; the widths the user gave them stay.
    QHeaderView* columns = table_->horizontalHeader();
    std::vector<int> widths(std::begin(kColumnWidths), std::end(kColumnWidths));
    // On a refresh the present widths are read before the reset; a dialog that was hidden starts
    // again with 180, 180 and 280.
    if (isVisible()) {
        for (std::size_t column = 0; column < widths.size(); ++column)
            widths[column] = columns->sectionSize(static_cast<int>(column));
    }
    model_->SetPreview(&preview);
    for (std::size_t column = 0; column < widths.size(); ++column)
        columns->resizeSection(static_cast<int>(column), widths[column]);
    // A refresh ends here, so that the focus stays where the user is working, for instance on the
    // filter's box.
    if (isVisible()) return;
    table_->scrollToTop();
    show();
    raise();
    activateWindow();
    table_->setFocus();
}

void PreviewDialog::Forget() {
    // hide does not pass through reject, so no Cancelled is sent.
    hide();
    // Without a preview the model has no rows, and the preview may be destroyed after this.
    model_->SetPreview(nullptr);
}

// The logic answers the buttons, and hides the dialog through the window.
void PreviewDialog::accept() {
    // QDialog's accept is not called, as it would hide the dialog at once.
    emit Confirmed();
}

void PreviewDialog::reject() {
    // Escape and the close button come here too; the dialog stays on screen until Forget.
    emit Cancelled();
}

}  // namespace velloran
