#include "window/open_file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <deque>

#include "core/os/current_folder.h"
#include "core/text/path.h"
#include "window/byte_text.h"
#include "window/chosen_names.h"

namespace velloran {

namespace {

std::deque<std::optional<std::vector<std::string>>> queuedAnswers;

}  // namespace

OpenFileDialog::OpenFileDialog(QWidget* parent, const Settings& settings)
    : dialog_(new QFileDialog(parent)), resizable_(settings.resizable), fileName_(settings.preset) {
    dialog_->setOption(QFileDialog::DontUseNativeDialog);
    dialog_->setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile with AcceptOpen returns a typed name of a missing file as its
    // full path, as the single-file dialog must; ExistingFiles allows
    // several files at once.
    dialog_->setFileMode(settings.severalFiles ? QFileDialog::ExistingFiles : QFileDialog::AnyFile);
    if (!settings.title.isEmpty()) dialog_->setWindowTitle(settings.title);
    if (!settings.filter.isEmpty()) dialog_->setNameFilter(settings.filter);
    dialog_->setSizeGripEnabled(resizable_);
}

OpenFileDialog::~OpenFileDialog() = default;

bool OpenFileDialog::RunDialog() {
    chosenPaths_.clear();
    std::vector<std::string> paths;
    if (!AskUser(paths) || paths.empty()) return false;
    RefuseAmbiguousNames(paths);
    TakeChoice(std::move(paths));
    return true;
}

bool OpenFileDialog::AskUser(std::vector<std::string>& paths) {
    if (!queuedAnswers.empty()) {
        const bool confirmed = queuedAnswers.front().has_value();
        if (confirmed) paths = std::move(*queuedAnswers.front());
        queuedAnswers.pop_front();
        return confirmed;
    }
    dialog_->selectFile(FromBytes(fileName_));
    if (!resizable_) {
        dialog_->setMinimumSize(0, 0);
        dialog_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        dialog_->setFixedSize(dialog_->sizeHint());
    }
    if (dialog_->exec() != QDialog::Accepted) return false;
    // Qt writes "/" on every system; the core splits at the system's own separator.
    for (const QString& path : dialog_->selectedFiles()) {
        paths.push_back(ToBytes(QDir::toNativeSeparators(path)));
    }
    return true;
}

void OpenFileDialog::TakeChoice(std::vector<std::string> paths) {
    chosenPaths_ = std::move(paths);
    fileName_ = chosenPaths_.front();
    // A bare name handed to the file system then lands beside the chosen
    // files, whatever folder the program was started in.
    const std::string folder = StripFolder(fileName_).folder;
    if (!folder.empty()) os::ChangeCurrentFolder(folder);
}

void OpenFileDialog::SetNextAnswer(std::optional<std::vector<std::string>> paths) {
    queuedAnswers.push_back(std::move(paths));
}

int OpenFileDialog::PendingAnswers() {
    return static_cast<int>(queuedAnswers.size());
}

void OpenFileDialog::ClearAnswers() {
    queuedAnswers.clear();
}

}  // namespace velloran
