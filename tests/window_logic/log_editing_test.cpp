/*
 * Checks the caret and text arithmetic of a log pane on plain values, with no widget or
 * QApplication. Places are zero-based line and column pairs, and each function's result is
 * compared with one worked out by hand. The tests share no changing state, so they can run in any
 * order.
 */
#include "window_logic/log_editing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velloran {
namespace {

// Three lines of 5, 0 and 3 units.
std::size_t LengthOf(std::size_t line) {
    return std::vector<std::size_t>{5, 0, 3}[line];
}

TEST(CaretAfterKey, CrossesLineEndsKeepsTheColumnAndGoesToTheEnds) {
    const struct {
        TextPlace at;
        CaretKey key;
        // With control held, Home and End go to the ends of the text instead of the line.
        bool control;
        TextPlace to;
    } cases[] = {
        {{1, 0}, CaretKey::Left, false, {0, 5}},
        {{0, 5}, CaretKey::Right, false, {1, 0}},
        {{2, 3}, CaretKey::Right, false, {2, 3}},
        {{0, 0}, CaretKey::Left, false, {0, 0}},
        {{0, 4}, CaretKey::Down, false, {1, 0}},
        {{2, 2}, CaretKey::Up, false, {1, 0}},
        {{2, 2}, CaretKey::PageUp, false, {0, 2}},
        {{0, 4}, CaretKey::PageDown, false, {2, 3}},
        {{2, 2}, CaretKey::Home, false, {2, 0}},
        {{0, 1}, CaretKey::End, false, {0, 5}},
        {{2, 2}, CaretKey::Home, true, {0, 0}},
        {{0, 1}, CaretKey::End, true, {2, 3}},
    };
    for (const auto& c : cases) {
        const TextPlace to = CaretAfterKey(c.at, c.key, c.control, 2, 3, LengthOf);
        EXPECT_EQ(to, c.to) << static_cast<int>(c.key) << " from " << c.at.line << ", " << c.at.column;
    }
}

TEST(TypeInto, BreaksTheLineWhereTheTextDoesAndPutsTheCaretAfterIt) {
    TypedLines typed = TypeInto(u"abcd", {4, 2}, u"X");
    EXPECT_EQ(typed.lines, (std::vector<std::u16string>{u"abXcd"}));
    EXPECT_EQ(typed.caret, (TextPlace{4, 3}));
    typed = TypeInto(u"abcd", {4, 2}, u"1\n22\n333");
    EXPECT_EQ(typed.lines, (std::vector<std::u16string>{u"ab1", u"22", u"333cd"}));
    EXPECT_EQ(typed.caret, (TextPlace{6, 3}));
    // Keeps the first 3 units of one line and the other from unit 5 on: Not and img.
    EXPECT_EQ(JoinAround(u"Notiz", 3, u"===> img", 5), u"Notimg");
}

TEST(WordAround, TakesTheRunOfWordCharacters) {
    const auto letters = [](char16_t c) { return c >= u'a' && c <= u'z'; };
    EXPECT_EQ(WordAround(u"ab cde.f", 4, letters), (std::pair<std::size_t, std::size_t>{3, 6}));
    // Unit 6 is the full stop, but the word ending right before it is taken.
    EXPECT_EQ(WordAround(u"ab cde.f", 6, letters), (std::pair<std::size_t, std::size_t>{3, 6}));
    // A column past the end counts as the line's end.
    EXPECT_EQ(WordAround(u"ab", 9, letters), (std::pair<std::size_t, std::size_t>{0, 2}));
}

}  // namespace
}  // namespace velloran
