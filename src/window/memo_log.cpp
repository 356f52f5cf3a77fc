#include "window/memo_log.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <utility>

#include "window/byte_text.h"

namespace velloran {

void MemoLog::AddLogLine(const std::string& text) {
    const std::lock_guard lock(mutex_);
    pending_ += text;
    pending_ += '\n';
}

std::string MemoLog::TakePending() {
    const std::lock_guard lock(mutex_);
    return std::exchange(pending_, {});
}

void MemoLog::Flush() {
    const std::string batch = TakePending();
    if (batch.empty()) return;
    QString lines = FromBytes(batch);

    QTextDocument& document = *memo_.document();
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    // Every logged line ends in a line break, so the pane's last line is
    // empty unless the user typed into it; then the log starts a new line.
    if (!cursor.block().text().isEmpty()) lines.prepend(u'\n');
    // Logged lines are not the user's edits, so Undo must not take them
    // back; keeping them off the undo stack also saves a copy of the run.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    cursor.beginEditBlock();
    cursor.insertText(lines);
    cursor.endEditBlock();
    document.setUndoRedoEnabled(undo);
    memo_.setTextCursor(cursor);
    memo_.ensureCursorVisible();
}

}  // namespace velloran
