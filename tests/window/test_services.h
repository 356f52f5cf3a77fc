#pragma once

#include <QMessageBox>
#include <QString>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/dialog_answers.h"
#include "support/memory_settings.h"
#include "window/history_dialog.h"
#include "window/open_file_dialog.h"
#include "window/window_services.h"

namespace velloran::test {

// Message boxes that a test looks at: every box asked for is kept; the next
// one is answered at once where the test gave an answer, else shown.
class RecordedBoxes : public MessageBoxes {
public:
    struct Shown {
        QString caption;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QString yesText;  // a question's
        QString noText;
    };

    QMessageBox::StandardButton Critical(QWidget* parent, const QString& caption,
                                         const QString& text) override {
        shown_.push_back({caption, text, QMessageBox::Critical, QMessageBox::Ok, {}, {}});
        if (nextAnswer_) return *std::exchange(nextAnswer_, std::nullopt);
        return SystemMessageBoxes().Critical(parent, caption, text);
    }
    QMessageBox::StandardButton Question(QWidget* parent, const QString& caption,
                                         const QString& text, const QString& yesText,
                                         const QString& noText) override {
        shown_.push_back({caption, text, QMessageBox::Question,
                          QMessageBox::Yes | QMessageBox::No, yesText, noText});
        if (nextAnswer_) return *std::exchange(nextAnswer_, std::nullopt);
        return SystemMessageBoxes().Question(parent, caption, text, yesText, noText);
    }

    void SetNextAnswer(QMessageBox::StandardButton answer) { nextAnswer_ = answer; }
    // Every box asked for since the last ClearShown(), answered or not.
    const std::deque<Shown>& ShownBoxes() const { return shown_; }
    void ClearShown() { shown_.clear(); }

private:
    std::optional<QMessageBox::StandardButton> nextAnswer_;
    std::deque<Shown> shown_;
};

// Dialogs answered from the test's queues (DialogAnswers); a dialog with
// nothing queued is shown.
class QueuedDialogs : public Dialogs, public DialogAnswers {
public:
    std::optional<std::vector<std::string>> Run(OpenFileDialog& dialog,
                                                const std::string& preset) override {
        if (std::optional<Answer> queued = TakeQueued()) return *std::move(queued);
        return dialog.Ask(preset);
    }
    std::optional<std::size_t> Run(HistoryDialog& dialog, const HistoryTable& history) override {
        if (auto queued = TakeQueuedRunChoice()) return *queued;
        return dialog.Choose(history);
    }
    std::optional<std::string> ChooseLogFile(QWidget* parent, const std::string& preset) override {
        if (auto queued = TakeQueuedSaveChoice()) return *std::move(queued);
        return ShownDialogs().ChooseLogFile(parent, preset);
    }
};

// The services of a window under test: boxes and dialogs answered by the
// test, settings in memory (or in a file the test names), media folders of
// the test's own (none unless it gives some).
class TestServices : public WindowServices {
public:
    MessageBoxes& Boxes() override { return boxes; }
    Dialogs& DialogsShown() override { return dialogs; }
    SettingsStore& Settings() override { return *store; }
    std::vector<std::string> MediaFolders() override { return mediaFolders; }

    RecordedBoxes boxes;
    QueuedDialogs dialogs;
    MemorySettings settings;
    SettingsStore* store = &settings;
    std::vector<std::string> mediaFolders;
};

}  // namespace velloran::test
