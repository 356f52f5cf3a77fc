#pragma once

#include <windows.h>

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/dialog_answers.h"
#include "support/memory_settings.h"
#include "win32/window_services.h"

namespace velloran::test {

// Message boxes that a test looks at: every box asked for is kept; the next
// one is answered at once where the test gave an answer, else shown.
class RecordedBoxes : public MessageBoxes {
public:
    struct Shown {
        std::string caption;  // UTF-8
        std::string text;
        UINT type = 0;  // MB_ICONERROR | MB_OK...
    };

    int Critical(HWND owner, const std::string& caption, const std::string& text) override {
        shown_.push_back({caption, text, MB_ICONERROR | MB_OK});
        if (nextAnswer_) return *std::exchange(nextAnswer_, std::nullopt);
        return SystemMessageBoxes().Critical(owner, caption, text);
    }
    int Question(HWND owner, const std::string& caption, const std::string& text,
                 const std::string& yesText, const std::string& noText) override {
        shown_.push_back({caption, text, MB_ICONQUESTION | MB_YESNO});
        if (nextAnswer_) return *std::exchange(nextAnswer_, std::nullopt);
        return SystemMessageBoxes().Question(owner, caption, text, yesText, noText);
    }

    void SetNextAnswer(int answer) { nextAnswer_ = answer; }
    const std::deque<Shown>& ShownBoxes() const { return shown_; }
    void ClearShown() { shown_.clear(); }

private:
    std::optional<int> nextAnswer_;
    std::deque<Shown> shown_;
};

// Dialogs answered from the test's queues (DialogAnswers); a dialog with
// nothing queued is the system's.
class QueuedDialogs : public Dialogs, public DialogAnswers {
public:
    std::optional<std::vector<std::string>> Run(const OpenFileDialog& dialog, HWND owner,
                                                const std::string& preset) override {
        if (std::optional<Answer> queued = TakeQueued()) return *std::move(queued);
        return shown_.Run(dialog, owner, preset);
    }
    std::optional<std::size_t> Run(HWND owner, const HistoryTable& history) override {
        if (auto queued = TakeQueuedRunChoice()) return *queued;
        return shown_.Run(owner, history);
    }
    std::optional<std::string> ChooseLogFile(HWND owner, const std::string& preset) override {
        if (auto queued = TakeQueuedSaveChoice()) return *std::move(queued);
        return shown_.ChooseLogFile(owner, preset);
    }

private:
    ShownDialogs shown_;
};

// The services of a window under test: boxes and dialogs answered by the
// test, settings in memory.
class TestServices : public WindowServices {
public:
    MessageBoxes& Boxes() override { return boxes; }
    Dialogs& DialogsShown() override { return dialogs; }
    SettingsStore& Settings() override { return settings; }

    RecordedBoxes boxes;
    QueuedDialogs dialogs;
    MemorySettings settings;
};

}  // namespace velloran::test
