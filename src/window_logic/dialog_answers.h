#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velloran {

// Answers for a view's file dialogs, queued by a test: while one is queued,
// the view takes it in place of showing its dialog.
class DialogAnswers {
public:
    // The chosen paths, or nothing for a cancel.
    using Answer = std::optional<std::vector<std::string>>;

    void SetNextAnswer(Answer paths) { queued_.push_back(std::move(paths)); }
    int PendingAnswers() const { return static_cast<int>(queued_.size()); }
    void ClearAnswers() { queued_.clear(); }

protected:
    // The next queued answer, taken from the queue; nothing when none is
    // queued and the dialog is to be shown.
    std::optional<Answer> TakeQueued() {
        if (queued_.empty()) return std::nullopt;
        Answer answer = std::move(queued_.front());
        queued_.pop_front();
        return answer;
    }

private:
    std::deque<Answer> queued_;
};

}  // namespace velloran
