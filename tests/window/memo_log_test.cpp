#include "window/memo_log.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QStringList>
#include <atomic>
#include <string>
#include <thread>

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
    EXPECT_EQ(memo.toPlainText(), QString()) << "lines wait for the next batch";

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

// A run writes from its worker thread while the window's thread flushes.
TEST_F(MemoLogTest, LinesFromARunningWorkerArriveWholeAndInOrder) {
    constexpr int kLines = 20000;
    std::atomic<bool> written = false;
    std::thread worker([&] {
        for (int i = 0; i < kLines; ++i) log.AddLogLine("Zeile " + std::to_string(i));
        written = true;
    });
    while (!written) log.Flush();
    worker.join();
    log.Flush();

    const QStringList lines = memo.toPlainText().split(u'\n');
    ASSERT_EQ(lines.size(), kLines + 1);
    for (int i = 0; i < kLines; ++i) ASSERT_EQ(lines[i], QStringLiteral("Zeile %1").arg(i));
    EXPECT_EQ(lines.back(), QString());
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
