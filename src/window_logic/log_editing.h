#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What the keys do in the log pane's text, the same in every view: where
// the caret goes, what typing makes of a line, which word a double click
// takes. Lines are UTF-16 as the views show them.
namespace velloran {

// A place in the text: a line, and a UTF-16 unit of that line.
struct TextPlace {
    std::size_t line = 0;
    std::size_t column = 0;

    auto operator<=>(const TextPlace&) const = default;
};

enum class CaretKey { Left, Right, Up, Down, PageUp, PageDown, Home, End };

// Where a key takes the caret, in `lines` lines whose lengths lengthOf
// tells; Left and Right cross line ends, Up and Down keep the column where
// the line is long enough, `page` lines at a time for the page keys; with
// Control, Home and End go to the text's ends.
TextPlace CaretAfterKey(TextPlace at, CaretKey key, bool control, std::size_t page,
                        std::size_t lines, const std::function<std::size_t(std::size_t)>& lengthOf);

// Text typed into a line at a column (its line breaks as "\n"): the lines
// that take the line's place, and where the caret then stands (`at.line`
// being the line's own number).
struct TypedLines {
    std::vector<std::u16string> lines;
    TextPlace caret;
};
TypedLines TypeInto(std::u16string_view line, TextPlace at, std::u16string_view text);

// What stays of a selection's first and last line once it goes: the first
// line up to `from`, the last from `to` on.
std::u16string JoinAround(std::u16string_view first, std::size_t from, std::u16string_view last,
                          std::size_t to);

// The word around a column: the run of characters that `inWord` takes for
// a word's, as a start and an end column.
std::pair<std::size_t, std::size_t> WordAround(std::u16string_view line, std::size_t column,
                                               const std::function<bool(char16_t)>& inWord);

}  // namespace velloran
