#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/temp_folder.h"
#include "window_logic/window_logic.h"
#include "window_logic/window_view.h"

namespace velloran::test {

// A view without a toolkit: it answers the dialogs from queues, keeps what
// it was asked to show, and lets the test drive the logic's timer.
// What a number mode's controls hold.
struct NumberBoxes {
    std::string newPrefix;
    std::string minLength;
    bool useLastNumber = false;
};

class FakeView : public WindowView {
public:
    // The group boxes shown, as the layout names them.
    void ShowControl(std::string_view name, bool shown) override {
        if (shown) {
            visible.insert(std::string(name));
        } else {
            visible.erase(std::string(name));
        }
    }
    // The number modes' boxes, each of its mode: cblast2 is the first
    // mode's, cblast the second's.
    std::string ControlText(std::string_view name) override {
        NumberBoxes& of = BoxesOf(name);
        return name.starts_with("txtnewpre") ? of.newPrefix : of.minLength;
    }
    bool ControlChecked(std::string_view name) override { return BoxesOf(name).useLastNumber; }
    void CheckModeItem(int item) override { checkedItem = item; }
    std::optional<std::vector<std::string>> ChooseFiles(const std::string& preset) override {
        return Answer(fileAnswers, preset);
    }
    std::optional<std::string> ChooseIndex(const std::string& preset) override {
        return Answer(indexAnswers, preset);
    }
    void CheckChosenNames(const std::vector<std::string>& paths) override {
        if (checkNames) checkNames(paths);
    }
    void ShowError(const std::string& text) override {
        errors.push_back(text);
        events.push_back("error");
    }
    void RunStarted() override { events.push_back("started"); }
    void AddLogLines(const std::string& lines) override {
        pane += lines;
        events.push_back("lines");
    }
    void ShowProgress(const ProgressShown& shown) override {
        progress = shown;
        if (events.empty() || events.back() != "progress") events.push_back("progress");
    }
    void HideProgress() override {
        progress.reset();
        events.push_back("hidden");
    }
    void RunEnded() override { events.push_back("ended"); }
    void ShowPreview(const PlanPreview& shown) override {
        preview = &shown;
        events.push_back("preview");
    }
    void HidePreview() override {
        preview = nullptr;
        events.push_back("preview hidden");
    }
    void ShowOptions(const WindowOptions& options) override { shownOptions = options; }
    std::optional<std::size_t> ChooseRunToUndo(const HistoryTable& table) override {
        history = table;
        events.push_back("history");
        return Answer(historyAnswers, "");
    }
    std::optional<std::string> ChooseLogFile(const std::string& preset) override {
        events.push_back("save dialog");
        return Answer(logFileAnswers, preset);
    }
    SavedLog SaveLog(const std::string& path, bool replace) override {
        saves.emplace_back(path, replace);
        events.push_back("save");
        if (saveAnswers.empty()) return {};
        const SavedLog answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }
    bool Ask(const Question& question) override {
        questions.push_back(question);
        events.push_back("question");
        return Answer(questionAnswers, "").value_or(false);
    }
    std::optional<std::string> StoredSetting(const std::string& name) override {
        const auto kept = stored->find(name);
        if (kept == stored->end()) return std::nullopt;
        return kept->second;
    }
    void StoreSetting(const std::string& name, const std::string& value) override {
        (*stored)[name] = value;
    }
    void WakeFromAnyThread() override {
        const std::lock_guard lock(wakeMutex_);
        woken_ = true;
        wake_.notify_all();
    }

    // Calls the logic's Tick as a view's timer would, until the run has
    // ended; a wake from the worker cuts the wait short.
    void RunToTheEnd(WindowLogic& logic) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (logic.Runner().Running()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the run did not end";
            {
                std::unique_lock lock(wakeMutex_);
                wake_.wait_for(lock, std::chrono::milliseconds(10), [this] { return woken_; });
                woken_ = false;
            }
            logic.Tick();
        }
    }

    std::map<int, NumberBoxes> boxes{{kRenameItem, {"", "4", false}},
                                     {kRenumberItem, {"", "4", false}}};
    std::deque<std::optional<std::vector<std::string>>> fileAnswers;
    std::deque<std::optional<std::string>> indexAnswers;
    std::deque<std::optional<std::size_t>> historyAnswers;
    std::deque<std::optional<bool>> questionAnswers;
    std::deque<std::optional<std::string>> logFileAnswers;
    std::deque<SavedLog> saveAnswers;  // none left: saved
    std::function<void(const std::vector<std::string>&)> checkNames;
    // What happens while a dialog or a box is open: the event loop runs on.
    std::function<void()> onDialog;

    std::set<std::string> visible;
    int checkedItem = kNoItem;  // the radio item the logic checked
    std::vector<int> readBoxes;  // the mode of each box read, once a mode in a row
    std::vector<std::pair<std::string, bool>> saves;  // the file, and whether to replace
    std::vector<std::string> presets;
    std::vector<std::string> errors;
    std::string pane;
    std::optional<ProgressShown> progress;
    const PlanPreview* preview = nullptr;
    std::optional<WindowOptions> shownOptions;
    std::optional<HistoryTable> history;  // the last shown
    std::vector<Question> questions;
    // What the view keeps between starts: a test may share it between two
    // views, as one user's settings outlive a window.
    std::shared_ptr<std::map<std::string, std::string>> stored =
        std::make_shared<std::map<std::string, std::string>>();
    // What a run showed, in order: started, lines, progress, hidden, error,
    // ended, preview, preview hidden; history and question; save dialog, save.
    std::vector<std::string> events;

private:
    NumberBoxes& BoxesOf(std::string_view name) {
        const int item = name == "txtnewpre" || name == "txtnullen" || name == "cblast2"
                             ? kRenameItem
                         : name == "txtnewpre2" || name == "txtnullen2" || name == "cblast"
                             ? kRenumberItem
                             : kNoItem;
        EXPECT_NE(item, kNoItem) << "no number box " << name;
        if (readBoxes.empty() || readBoxes.back() != item) readBoxes.push_back(item);
        return boxes[item];
    }

    template <typename Chosen>
    std::optional<Chosen> Answer(std::deque<std::optional<Chosen>>& answers,
                                 const std::string& preset) {
        presets.push_back(preset);
        if (onDialog) onDialog();
        if (answers.empty()) {
            ADD_FAILURE() << "a dialog opened that the test did not answer";
            return std::nullopt;
        }
        std::optional<Chosen> answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::mutex wakeMutex_;
    std::condition_variable wake_;
    bool woken_ = false;
};

// Run services whose journals go to a folder of their own, which goes with
// them, never to the user's.
struct TestRunServices : RunServices {
    TestRunServices() { journalFolder = journals.Path(); }
    TempFolder journals;
};

// The old direct way: runs start without a preview (the preview's own
// tests are in preview_test.cpp).
inline void RunDirectly(WindowLogic& logic) {
    logic.OptionsChosen({.preview = false, .allOrNothing = false});
}

}  // namespace velloran::test
