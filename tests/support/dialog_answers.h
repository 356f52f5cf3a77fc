#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velloran::test {

// Answers for a view's file dialogs, its history of runs and its save
// dialog, queued by a test: while one is queued, the test's dialogs take
// it in place of showing the dialog.
class DialogAnswers {
public:
    // The chosen paths, or nothing for a cancel.
    using Answer = std::optional<std::vector<std::string>>;

    void SetNextAnswer(Answer paths) { queued_.push_back(std::move(paths)); }
    // The row of the history chosen to be undone, or nothing for "Schließen".
    void SetNextRunChoice(std::optional<std::size_t> row) { runChoices_.push_back(row); }
    // The file chosen in the save dialog, or nothing for a cancel.
    void SetNextSaveChoice(std::optional<std::string> path) {
        saveChoices_.push_back(std::move(path));
    }
    int PendingAnswers() const {
        return static_cast<int>(queued_.size() + runChoices_.size() + saveChoices_.size());
    }
    void ClearAnswers() {
        queued_.clear();
        runChoices_.clear();
        saveChoices_.clear();
    }

protected:
    // The next queued answer of each kind, taken from its queue; nothing
    // when none is queued and the dialog is to be shown.
    std::optional<Answer> TakeQueued() { return Take(queued_); }
    std::optional<std::optional<std::size_t>> TakeQueuedRunChoice() { return Take(runChoices_); }
    std::optional<std::optional<std::string>> TakeQueuedSaveChoice() {
        return Take(saveChoices_);
    }

private:
    template <typename Queued>
    static std::optional<Queued> Take(std::deque<Queued>& queue) {
        if (queue.empty()) return std::nullopt;
        std::optional<Queued> answer(std::in_place, std::move(queue.front()));
        queue.pop_front();
        return answer;
    }

    std::deque<Answer> queued_;
    std::deque<std::optional<std::size_t>> runChoices_;
    std::deque<std::optional<std::string>> saveChoices_;
};

}  // namespace velloran::test
