/*
 * Passes each request straight on to the dialog that answers it and keeps no state, so code that
 * holds a Dialogs reference works the same with real dialogs and prepared answers.
 */
#include "win32/window_services.h"

#include "win32/history_dialog.h"

namespace velloran {

std::optional<std::vector<std::string>> ShownDialogs::Run(const OpenFileDialog& dialog, HWND owner,
                                                          const std::string& preset) {
    return dialog.Ask(owner, preset);
}

std::optional<std::size_t> ShownDialogs::Run(HWND owner, const HistoryTable& history) {
    return ChooseRunFromHistory(owner, history);
}

std::optional<std::string> ShownDialogs::ChooseLogFile(HWND owner, const std::string& preset) {
    return AskLogFile(owner, preset);
}

}  // namespace velloran
