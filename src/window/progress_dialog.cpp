#include "window/progress_dialog.h"

#include <QCloseEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "window/run_texts.h"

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
      cancelButton_(new QPushButton(CancelButtonText(), this)) {
    setObjectName(QStringLiteral("progressDialog"));
    setMinimumWidth(360);
    QFont bold = mode_->font();
    bold.setBold(true);
    mode_->setFont(bold);
    bar_->setRange(0, kBarSteps);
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

void ProgressDialog::Begin(const QString& modeName) {
    setWindowTitle(modeName);
    mode_->setText(modeName);
    cancelling_ = false;
    label_->setText(PreparingText());
    bar_->setValue(0);
    cancelButton_->setEnabled(true);
}

void ProgressDialog::SetProgress(std::size_t done, std::size_t total) {
    if (total == 0) return;
    bar_->setValue(static_cast<int>(done * kBarSteps / total));
    if (!cancelling_) label_->setText(ProgressText(done, total));
}

void ProgressDialog::ShowCancelling() {
    cancelling_ = true;
    label_->setText(CancellingText());
    cancelButton_->setEnabled(false);
}

void ProgressDialog::reject() {
    emit CancelClicked();
}

void ProgressDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit CancelClicked();
}

}  // namespace velloran
