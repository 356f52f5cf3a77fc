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
    QPlainTextEdit memo_;
    MemoLog log_{memo_};
};

TEST_F(MemoLogTest, LinesReachThePaneWhenFlushed) {
    log_.AddLogLine("/tmp/a/img1.jpg");
    log_.AddLogLine("===> bild0001.jpg");
    EXPECT_EQ(memo_.toPlainText(), QString()) << "lines wait for the next batch";

    log_.Flush();
    EXPECT_EQ(memo_.toPlainText(), QStringLiteral("/tmp/a/img1.jpg\n===> bild0001.jpg\n"));
}

TEST_F(MemoLogTest, EachLineStartsOnALineOfItsOwn) {
    log_.AddLogLine("erster Lauf");
    log_.Flush();
    memo_.moveCursor(QTextCursor::End);
    memo_.insertPlainText(QStringLiteral("getippt"));  // the user types, without Enter
    log_.AddLogLine("");
    log_.AddLogLine("zweiter Lauf");
    log_.Flush();
    memo_.insertPlainText(QStringLiteral("mit Enter\n"));
    log_.AddLogLine("dritter Lauf");
    log_.Flush();

    EXPECT_EQ(memo_.toPlainText(),
              QStringLiteral("erster Lauf\ngetippt\n\nzweiter Lauf\nmit Enter\ndritter Lauf\n"));
}

// A run writes from its worker thread while the window's thread flushes.
TEST_F(MemoLogTest, LinesFromARunningWorkerArriveWholeAndInOrder) {
    constexpr int kLines = 20000;
    std::atomic<bool> written = false;
    std::thread worker([&] {
        for (int i = 0; i < kLines; ++i) log_.AddLogLine("Zeile " + std::to_string(i));
        written = true;
    });
    while (!written) log_.Flush();
    worker.join();
    log_.Flush();

    const QStringList lines = memo_.toPlainText().split(u'\n');
    ASSERT_EQ(lines.size(), kLines + 1);
    for (int i = 0; i < kLines; ++i) ASSERT_EQ(lines[i], QStringLiteral("Zeile %1").arg(i));
    EXPECT_EQ(lines.back(), QString());
}

TEST_F(MemoLogTest, TextTypedBeforeTheFirstLineIsKept) {
    memo_.setPlainText(QStringLiteral("Notiz"));
    log_.AddLogLine("Zeile");
    log_.Flush();
    EXPECT_EQ(memo_.toPlainText(), QStringLiteral("Notiz\nZeile\n"));
}

TEST_F(MemoLogTest, BytesThatAreNoValidTextStillGiveOneLine) {
    log_.AddLogLine(
        "/tmp/a/bad\xff\xfe"
        "1.jpg");
    log_.Flush();
    EXPECT_EQ(memo_.document()->blockCount(), 2);
    EXPECT_TRUE(memo_.toPlainText().endsWith(QStringLiteral("1.jpg\n")));
}

}  // namespace
}  // namespace velloran
