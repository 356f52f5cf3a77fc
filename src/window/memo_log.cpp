#include "window/memo_log.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "window/byte_text.h"

namespace velloran {

void AppendLogLines(QPlainTextEdit& memo, const std::string& batch) {
    if (batch.empty()) return;
    QString lines = FromBytes(batch);

    QTextDocument& document = *memo.document();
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
    memo.setTextCursor(cursor);
    memo.ensureCursorVisible();
}

}  // namespace velloran
