#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velloran {

// Answers for a view's file dialogs and its history of runs, queued by a
// test: while one is queued, the view takes it in place of showing its
// dialog.
class DialogAnswers {
public:
    // The chosen paths, or nothing for a cancel.
    using Answer = std::optional<std::vector<std::string>>;

    void SetNextAnswer(Answer paths) { queued_.push_back(std::move(paths)); }
    // The row of the history chosen to be undone, or nothing for "Schließen".
    void SetNextRunChoice(std::optional<std::size_t> row) { runChoices_.push_back(row); }
    int PendingAnswers() const { return static_cast<int>(queued_.size() + runChoices_.size()); }
    void ClearAnswers() {
        queued_.clear();
        runChoices_.clear();
    }

protected:
    // The next queued answer, taken from the queue; nothing when none is
    // queued and the dialog is to be shown.
    std::optional<Answer> TakeQueued() {
        if (queued_.empty()) return std::nullopt;
        Answer answer = std::move(queued_.front());
        queued_.pop_front();
        return answer;
    }

    // The next queued choice in the history, taken from the queue; nothing
    // when none is queued and the history is to be shown.
    std::optional<std::optional<std::size_t>> TakeQueuedRunChoice() {
        if (runChoices_.empty()) return std::nullopt;
        const std::optional<std::size_t> choice = runChoices_.front();
        runChoices_.pop_front();
        return choice;
    }

private:
    std::deque<Answer> queued_;
    std::deque<std::optional<std::size_t>> runChoices_;
};

}  // namespace velloran
