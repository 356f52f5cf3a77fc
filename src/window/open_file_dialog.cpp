#include "window/open_file_dialog.h"

#include <QDir>
#include <QFileDialog>

#include "window/byte_text.h"
#include "window/window_services.h"

namespace velloran {

OpenFileDialog::OpenFileDialog(QWidget* parent, const Settings& settings)
    : dialog_(new QFileDialog(parent)), resizable_(settings.resizable) {
    dialog_->setOption(QFileDialog::DontUseNativeDialog);
    dialog_->setAcceptMode(QFileDialog::AcceptOpen);
    dialog_->setFileMode(settings.severalFiles ? QFileDialog::ExistingFiles : QFileDialog::AnyFile);
    if (!settings.title.isEmpty()) dialog_->setWindowTitle(settings.title);
    if (!settings.filter.isEmpty()) dialog_->setNameFilter(settings.filter);
    dialog_->setSizeGripEnabled(resizable_);
}

std::optional<std::vector<std::string>> OpenFileDialog::Ask(const std::string& preset) {
    dialog_->selectFile(FromBytes(preset));
    if (!resizable_) {
        dialog_->setMinimumSize(0, 0);
        dialog_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        dialog_->setFixedSize(dialog_->sizeHint());
    }
    if (dialog_->exec() != QDialog::Accepted) return std::nullopt;
    std::vector<std::string> paths;
    for (const QString& path : dialog_->selectedFiles()) {
        paths.push_back(ToBytes(QDir::toNativeSeparators(path)));
    }
    return paths;
}

std::optional<std::vector<std::string>> DialogRunner::Run(OpenFileDialog& dialog,
                                                          const std::string& preset) {
    if (queued_.empty()) return dialog.Ask(preset);
    const bool confirmed = queued_.front().has_value();
    std::vector<std::string> paths;
    if (confirmed) paths = std::move(*queued_.front());
    queued_.pop_front();
    if (!confirmed) return std::nullopt;
    return paths;
}

}  // namespace velloran
