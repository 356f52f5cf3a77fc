#include "window/window_services.h"

#include <QDir>
#include <QFileDialog>
#include <pwd.h>
#include <unistd.h>

#include "core/velloran_core.h"
#include "window/byte_text.h"
#include "window/history_dialog.h"
#include "window/open_file_dialog.h"
#include "window_logic/velloran_window_logic.h"

namespace velloran {

std::optional<std::vector<std::string>> ShownDialogs::Run(OpenFileDialog& dialog,
                                                          const std::string& preset) {
    return dialog.Ask(preset);
}

std::optional<std::size_t> ShownDialogs::Run(HistoryDialog& dialog, const HistoryTable& history) {
    return dialog.Choose(history);
}

// Qt's own dialog in German; whether to replace a file that bears the name
// is asked afterwards, by the window's logic.
std::optional<std::string> ShownDialogs::ChooseLogFile(QWidget* parent,
                                                       const std::string& preset) {
    QFileDialog dialog(parent, FromBytes(TextOf(UiText::SaveLogTitle)));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(
        {FromBytes(TextOf(UiText::LogFileType)), FromBytes(TextOf(UiText::AllFiles))});
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    const PathParts parts = StripFolder(preset);
    dialog.setDirectory(parts.folder.empty() ? QDir::homePath() : FromBytes(parts.folder));
    dialog.selectFile(FromBytes(parts.name));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return ToBytes(QDir::toNativeSeparators(dialog.selectedFiles().front()));
}

SystemServices::SystemServices() = default;

// Where the desktop mounts cards and sticks: udisks under /media/USER
// (Debian, Ubuntu) or /run/media/USER (Fedora and others).
std::vector<std::string> SystemServices::MediaFolders() {
    const passwd* account = getpwuid(getuid());
    if (account == nullptr || account->pw_name == nullptr) return {};
    const std::string user = account->pw_name;
    return {"/media/" + user + "/", "/run/media/" + user + "/"};
}

}  // namespace velloran
