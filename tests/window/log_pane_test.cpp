/*
 * Drives a shown log pane the way its users do: logged lines go in through AppendLogLines, typing
 * and editing through simulated key events, and assistive technology through Qt's accessibility
 * interface. The results are read back as text, cursor position, selection and clipboard, so each
 * test checks that these views agree on one text. A final line break opens a further, empty line,
 * and the expected line counts and cursor lines include it. The last test fills a LogText
 * directly, without a widget, and measures its memory.
 */
#include "window/log_pane.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QtTest/QTest>
#include <string>

#include "window_logic/log_text.h"

namespace velloran {
namespace {

// googletest builds a new fixture for each test, so every test starts with its own empty pane and
// no text carries over.
class LogPaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        pane_.resize(361, 385);
        pane_.show();
        // Scroll ranges and character rectangles depend on a laid-out window, so a pane that is
        // never exposed ends the test here, before its body runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane_));
        QApplication::setActiveWindow(&pane_);
        pane_.setFocus();
    }

    LogPane pane_;
};

TEST_F(LogPaneTest, EachLoggedLineStartsOnALineOfItsOwnAfterWhatTheUserTyped) {
    pane_.AppendLogLines("erster Lauf\n");
    QTest::keyClicks(&pane_, QStringLiteral("getippt"));  // without Enter
    // The typed line is still open, so one break is added to end it; the leading break of the
    // batch then gives the blank line. After "mit Enter" the cursor already stands on an empty
    // line and no break is added.
    pane_.AppendLogLines("\nzweiter Lauf\n");
    QTest::keyClicks(&pane_, QStringLiteral("mit Enter"));
    QTest::keyClick(&pane_, Qt::Key_Return);
    pane_.AppendLogLines("dritter Lauf\n");

    EXPECT_EQ(pane_.Text(),
              QStringLiteral("erster Lauf\ngetippt\n\nzweiter Lauf\nmit Enter\ndritter Lauf\n"));
    EXPECT_EQ(pane_.Cursor().line, 6u) << "the cursor follows the log to its end";
}

TEST_F(LogPaneTest, TextTypedBeforeTheFirstLineIsKept) {
    pane_.SetText(QStringLiteral("Notiz"));
    pane_.AppendLogLines("Zeile\n");
    EXPECT_EQ(pane_.Text(), QStringLiteral("Notiz\nZeile\n"));
}

TEST_F(LogPaneTest, BytesThatAreNoValidTextStillGiveOneLine) {
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the "1" of the file name would become part of \xfe.
    pane_.AppendLogLines(
        "/tmp/a/bad\xff\xfe"
        "1.jpg\n");
    EXPECT_EQ(pane_.LineCount(), 2u);
    EXPECT_TRUE(pane_.Text().endsWith(QStringLiteral("1.jpg\n")));
}

// The user edits as in any text box: typing, Enter, Backspace across a line
// break, Shift with the arrows to select, and the clipboard's keys.
TEST_F(LogPaneTest, TheUserTypesSelectsCutsAndPastes) {
    pane_.AppendLogLines("/tmp/a/img1.jpg\n===> img0001.jpg\n");
    QTest::keyClicks(&pane_, QStringLiteral("Notiz"));
    QTest::keyClick(&pane_, Qt::Key_Return);
    QTest::keyClicks(&pane_, QStringLiteral("xy"));
    QTest::keyClick(&pane_, Qt::Key_Backspace);
    QTest::keyClick(&pane_, Qt::Key_Backspace);
    QTest::keyClick(&pane_, Qt::Key_Backspace);  // joins with the line above
    EXPECT_EQ(pane_.Text(), QStringLiteral("/tmp/a/img1.jpg\n===> img0001.jpg\nNotiz"));

    QTest::keyClick(&pane_, Qt::Key_Home);
    // From column 0 of "Notiz", one line up reaches column 0 of the line above, so the selection
    // takes in that line's break and the cut removes the line whole.
    QTest::keyClick(&pane_, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(pane_.SelectedText(), QStringLiteral("===> img0001.jpg\n"));
    QTest::keyClick(&pane_, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("===> img0001.jpg\n"));
    EXPECT_EQ(pane_.Text(), QStringLiteral("/tmp/a/img1.jpg\nNotiz"));

    // The cut leaves the caret before "Notiz", so it has to go to the end before the new line and
    // the paste.
    QTest::keyClick(&pane_, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&pane_, Qt::Key_Return);
    QTest::keyClick(&pane_, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pane_.Text(), QStringLiteral("/tmp/a/img1.jpg\nNotiz\n===> img0001.jpg\n"));

    QTest::keyClick(&pane_, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&pane_, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), pane_.Text());
}

// No line wraps: the pane scrolls sideways to the end of its widest line.
TEST_F(LogPaneTest, TheWidestLineCanBeScrolledToItsEnd) {
    const std::string wide = "/home/nutzer/Bilder/Urlaub in Südtirol 2019/Tag 3/Wanderung/" +
                             std::string(40, 'W') + "/IMG_0001.JPG";
    pane_.AppendLogLines("kurz\n" + wide + "\nkurz\n");
    // The width is measured on the decoded text, since "ü" is two bytes in UTF-8 but one character
    // on screen.
    const int needed = pane_.fontMetrics().horizontalAdvance(QString::fromStdString(wide));
    EXPECT_GE(pane_.horizontalScrollBar()->maximum() + pane_.viewport()->width(), needed);
}

// Assistive technology reads the pane as an editable text of many lines:
// all of it or a part, line by line, and where the caret stands.
TEST_F(LogPaneTest, AssistiveTechnologyReadsItsTextLinesAndCaret) {
    pane_.setAccessibleName(QStringLiteral("Protokoll"));
    pane_.AppendLogLines("/tmp/a/img1.jpg\n===> img0001.jpg\n");
    pane_.Type(QStringLiteral("Südtirol"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&pane_);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Protokoll"));
    EXPECT_TRUE(accessible->state().multiLine);
    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    const QString whole = QStringLiteral("/tmp/a/img1.jpg\n===> img0001.jpg\nSüdtirol");
    EXPECT_EQ(text->characterCount(), whole.size());
    EXPECT_EQ(text->text(0, text->characterCount()), whole);
    // Offsets count characters over the whole text, breaks included: the first line has 15
    // characters and a break at 15, so the second starts at 16.
    EXPECT_EQ(text->text(16, 20), QStringLiteral("===>"));
    int start = 0;
    int end = 0;
    EXPECT_EQ(text->textAtOffset(20, QAccessible::LineBoundary, &start, &end),
              QStringLiteral("===> img0001.jpg\n"));
    // The line's 16 characters fill 16 to 31 and its break is at 32; the end is exclusive, hence
    // 33.
    EXPECT_EQ(start, 16);
    EXPECT_EQ(end, 33);
    EXPECT_EQ(text->cursorPosition(), whole.size()) << "after the typing";

    text->setSelection(0, 16, 20);
    EXPECT_EQ(pane_.SelectedText(), QStringLiteral("===>"));
    EXPECT_EQ(text->selectionCount(), 1);
    text->setCursorPosition(3);
    EXPECT_EQ(pane_.Cursor().line, 0u);
    EXPECT_EQ(pane_.Cursor().column, 3);
    // A round trip through screen coordinates; the centre of the rectangle keeps the point away
    // from the neighbouring characters.
    EXPECT_EQ(text->offsetAtPoint(text->characterRect(20).center()), 20);
}

// A million lines of a long run take little more than their own bytes: no
// object per line, no copy of the text per line.
TEST(LogText, AMillionLinesTakeLittleMoreThanTheirBytes) {
    const std::size_t before = mallinfo2().uordblks;
    LogText text;
    std::size_t bytes = 0;
    std::string batch;
    for (int i = 1; i <= 1000000; ++i) {
        const std::string line = i % 2 == 1 ? "/home/nutzer/Bilder/img" + std::to_string(i) + ".jpg"
                                            : "===> img" + std::to_string(i) + ".jpg";
        bytes += line.size();
        batch += line + '\n';
        // The check comes after a whole line and its break are added, so no batch ends inside a
        // line.
        if (batch.size() > 100000) {
            text.AppendLines(batch);
            batch.clear();
        }
    }
    text.AppendLines(batch);
    EXPECT_EQ(text.LineCount(), 1000001u);
    // Lines are numbered from 0, so index 999999 is the line made for i = 1000000, an even number
    // and thus a "===>" line.
    EXPECT_EQ(text.Line(999999), "===> img1000000.jpg");
    const std::size_t taken = mallinfo2().uordblks - before;
    // bytes leaves out the line breaks, so the 20 bytes allowed per line must cover the break and
    // all bookkeeping, about 20 MB in total.
    EXPECT_LE(taken, bytes + 1000001 * 20) << bytes << " bytes of text";
}

}  // namespace
}  // namespace velloran
