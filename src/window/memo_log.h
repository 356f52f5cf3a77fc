#pragma once

#include <QString>
#include <mutex>
#include <string>

#include "core/run/log.h"

class QPlainTextEdit;

namespace velloran {

// The window's Log: the lines of a run go into the log pane. A run writes
// them from its worker thread; they are gathered there and handed to the
// pane in batches by Flush() on the window's thread, since one insertion per
// line would make a long run slow.
class MemoLog : public Log {
public:
    explicit MemoLog(QPlainTextEdit& memo) : memo_(memo) {}

    // Any thread.
    void AddLogLine(const std::string& text) override;
    // The window's thread only: puts the gathered lines at the end of the
    // pane, each on a line of its own, also when the user typed text there
    // that ends mid-line.
    void Flush();

private:
    std::string TakePending();

    QPlainTextEdit& memo_;
    std::mutex mutex_;
    std::string pending_;  // gathered lines, each followed by "\n"; under mutex_
};

}  // namespace velloran
