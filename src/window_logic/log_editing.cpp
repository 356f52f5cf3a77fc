#include "window_logic/log_editing.h"

#include <algorithm>

namespace velloran {

TextPlace CaretAfterKey(TextPlace at, CaretKey key, bool control, std::size_t page,
                        std::size_t lines, const std::function<std::size_t(std::size_t)>& lengthOf) {
    const std::size_t last = lines - 1;
    switch (key) {
        case CaretKey::Left:
            if (at.column > 0) return {at.line, at.column - 1};
            return at.line > 0 ? TextPlace{at.line - 1, lengthOf(at.line - 1)} : at;
        case CaretKey::Right:
            if (at.column < lengthOf(at.line)) return {at.line, at.column + 1};
            return at.line < last ? TextPlace{at.line + 1, 0} : at;
        case CaretKey::Up:
        case CaretKey::PageUp: {
            const std::size_t step = key == CaretKey::Up ? 1 : std::max<std::size_t>(page, 1);
            const std::size_t line = at.line > step ? at.line - step : 0;
            return {line, std::min(at.column, lengthOf(line))};
        }
        case CaretKey::Down:
        case CaretKey::PageDown: {
            const std::size_t step = key == CaretKey::Down ? 1 : std::max<std::size_t>(page, 1);
            const std::size_t line = std::min(last, at.line + step);
            return {line, std::min(at.column, lengthOf(line))};
        }
        case CaretKey::Home:
            return control ? TextPlace{} : TextPlace{at.line, 0};
        case CaretKey::End:
            return control ? TextPlace{last, lengthOf(last)} : TextPlace{at.line, lengthOf(at.line)};
    }
    return at;
}

TypedLines TypeInto(std::u16string_view line, TextPlace at, std::u16string_view text) {
    const std::size_t column = std::min(at.column, line.size());
    std::u16string whole(line.substr(0, column));
    whole += text;
    whole += line.substr(column);
    TypedLines typed;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = whole.find(u'\n', start);
        typed.lines.emplace_back(whole.substr(start, end == std::u16string::npos ? end : end - start));
        if (end == std::u16string::npos) break;
        start = end + 1;
    }
    const std::size_t lastBreak = text.rfind(u'\n');
    typed.caret = {at.line + typed.lines.size() - 1,
                   lastBreak == std::u16string_view::npos ? column + text.size()
                                                          : text.size() - lastBreak - 1};
    return typed;
}

std::u16string JoinAround(std::u16string_view first, std::size_t from, std::u16string_view last,
                          std::size_t to) {
    std::u16string joined(first.substr(0, std::min(from, first.size())));
    joined += last.substr(std::min(to, last.size()));
    return joined;
}

std::pair<std::size_t, std::size_t> WordAround(std::u16string_view line, std::size_t column,
                                               const std::function<bool(char16_t)>& inWord) {
    std::size_t start = std::min(column, line.size());
    std::size_t end = start;
    while (start > 0 && inWord(line[start - 1])) --start;
    while (end < line.size() && inWord(line[end])) ++end;
    return {start, end};
}

}  // namespace velloran
