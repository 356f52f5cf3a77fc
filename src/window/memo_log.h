#pragma once

#include <QString>
#include <string>

#include "log.h"

class QPlainTextEdit;

namespace velloran {

// The window's Log: the lines of a run go into the log pane. They are
// gathered while the run goes on and handed to the pane in one insertion by
// Flush(), since the pane's cost per insertion would make a long run slow.
class MemoLog : public Log {
public:
    explicit MemoLog(QPlainTextEdit& memo) : memo_(memo) {}

    void AddLogLine(const std::string& text) override;
    // Puts the gathered lines at the end of the pane, each on a line of its
    // own, also when the user typed text there that ends mid-line.
    void Flush();

private:
    QPlainTextEdit& memo_;
    std::string pending_;  // gathered lines, each followed by "\n"
};

}  // namespace velloran
