/*
 * Shows how far a run is and turns the button, Escape and the window's close alike into
 * CancelClicked. None of them hides the dialog or stops the run here; that is left to whoever
 * receives the signal and passes each new state to Update.
 */
#include "window/progress_dialog.h"

#include <QCloseEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "window/byte_text.h"
#include "window_logic/velloran_window_logic.h"

namespace velloran {

namespace {

// The bar counts in thousandths, whatever the number of files: it has an int
// range, and the core reports about a thousand times per run.
constexpr int kBarSteps = 1000;

}  // namespace

ProgressDialog::ProgressDialog(QWidget* parent)
    : QDialog(parent),
      mode_(new QLabel(this)),
      label_(new QLabel(this)),
      bar_(new QProgressBar(this)),
      cancelButton_(new QPushButton(FromBytes(TextOf(UiText::CancelButton)), this)) {
    setObjectName(QStringLiteral("progressDialog"));
    label_->setObjectName(QStringLiteral("progressText"));
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    setMinimumWidth(360);
    QFont bold = mode_->font();
    bold.setBold(true);
    mode_->setFont(bold);
    bar_->setRange(0, kBarSteps);
    bar_->setAccessibleName(FromBytes(TextOf(UiText::ProgressBarName)));
    // Push buttons in a QDialog are auto-default, so without this a stray Enter could cancel the
    // run.
    cancelButton_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mode_);
    layout->addWidget(label_);
    layout->addWidget(bar_);
    layout->addLayout(buttons);
    connect(cancelButton_, &QPushButton::clicked, this, &ProgressDialog::CancelClicked);
}

void ProgressDialog::Update(const ProgressShown& progress) {
    const QString title = FromBytes(progress.title);
    if (windowTitle() != title) setWindowTitle(title);
    mode_->setText(title);
    label_->setText(FromBytes(progress.text));
    // Multiplied before dividing, since done / total alone would be 0 until the end: 250 of 400
    // gives 250000 / 400 = 625. A total of 0 leaves the bar empty instead of dividing by zero.
    bar_->setValue(
        progress.total == 0 ? 0 : static_cast<int>(progress.done * kBarSteps / progress.total));
    cancelButton_->setEnabled(!progress.cancelling);
}

// Escape arrives here even while the button is disabled, so CancelClicked can be emitted
// repeatedly.
void ProgressDialog::reject() {
    emit CancelClicked();
}

void ProgressDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit CancelClicked();
}

}  // namespace velloran
