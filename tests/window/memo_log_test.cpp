#include "memo_log.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>

namespace velloran {
namespace {

class MemoLogTest : public ::testing::Test {
protected:
    QPlainTextEdit memo;
    MemoLog log{memo};
};

TEST_F(MemoLogTest, LinesReachThePaneWhenFlushed) {
    log.AddLogLine("/tmp/a/img1.jpg");
    log.AddLogLine("===> bild0001.jpg");
    EXPECT_EQ(memo.toPlainText(), QString()) << "lines wait for the end of the run";

    log.Flush();
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("/tmp/a/img1.jpg\n===> bild0001.jpg\n"));
}

TEST_F(MemoLogTest, EachLineStartsOnALineOfItsOwn) {
    log.AddLogLine("erster Lauf");
    log.Flush();
    memo.moveCursor(QTextCursor::End);
    memo.insertPlainText(QStringLiteral("getippt"));  // the user types, without Enter
    log.AddLogLine("");
    log.AddLogLine("zweiter Lauf");
    log.Flush();
    memo.insertPlainText(QStringLiteral("mit Enter\n"));
    log.AddLogLine("dritter Lauf");
    log.Flush();

    EXPECT_EQ(memo.toPlainText(),
              QStringLiteral("erster Lauf\ngetippt\n\nzweiter Lauf\nmit Enter\ndritter Lauf\n"));
}

TEST_F(MemoLogTest, TextTypedBeforeTheFirstLineIsKept) {
    memo.setPlainText(QStringLiteral("Notiz"));
    log.AddLogLine("Zeile");
    log.Flush();
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("Notiz\nZeile\n"));
}

TEST_F(MemoLogTest, BytesThatAreNoValidTextStillGiveOneLine) {
    log.AddLogLine(
        "/tmp/a/bad\xff\xfe"
        "1.jpg");
    log.Flush();
    EXPECT_EQ(memo.document()->blockCount(), 2);
    EXPECT_TRUE(memo.toPlainText().endsWith(QStringLiteral("1.jpg\n")));
}

}  // namespace
}  // namespace velloran
