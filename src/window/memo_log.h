#pragma once

#include <string>

class QPlainTextEdit;

namespace velloran {

// Puts a batch of log lines (each ended by "\n") at the end of the pane,
// each on a line of its own, also when the user typed text there that ends
// mid-line.
void AppendLogLines(QPlainTextEdit& memo, const std::string& lines);

}  // namespace velloran
