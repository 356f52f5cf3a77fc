/*
 * Checks that AppendLogLines starts its text on a fresh line in a box the user types into as well,
 * and keeps what was typed.
 */
#include "window/memo_log.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>

namespace velloran {
namespace {

class MemoLogTest : public ::testing::Test {
protected:
    QPlainTextEdit memo_;
};

TEST_F(MemoLogTest, EachLineStartsOnALineOfItsOwn) {
    AppendLogLines(memo_, "erster Lauf\n");
    memo_.moveCursor(QTextCursor::End);
    memo_.insertPlainText(QStringLiteral("getippt"));  // the user types, without Enter
    AppendLogLines(memo_, "\nzweiter Lauf\n");
    memo_.insertPlainText(QStringLiteral("mit Enter\n"));
    AppendLogLines(memo_, "dritter Lauf\n");

    // "getippt" has no newline of its own, so one is added, and the leading one of "\nzweiter
    // Lauf" then leaves an empty line. "mit Enter\n" needs none.
    EXPECT_EQ(memo_.toPlainText(),
              QStringLiteral("erster Lauf\ngetippt\n\nzweiter Lauf\nmit Enter\ndritter Lauf\n"));
}

TEST_F(MemoLogTest, TextTypedBeforeTheFirstLineIsKept) {
    memo_.setPlainText(QStringLiteral("Notiz"));
    AppendLogLines(memo_, "Zeile\n");
    EXPECT_EQ(memo_.toPlainText(), QStringLiteral("Notiz\nZeile\n"));
}

TEST_F(MemoLogTest, BytesThatAreNoValidTextStillGiveOneLine) {
    AppendLogLines(memo_,
                   "/tmp/a/bad\xff\xfe"
                   "1.jpg\n");
    // One line ended by its newline counts as two blocks, the second empty.
    EXPECT_EQ(memo_.document()->blockCount(), 2);
    EXPECT_TRUE(memo_.toPlainText().endsWith(QStringLiteral("1.jpg\n")));
}

}  // namespace
}  // namespace velloran
