/*
 * Cuts the index text into line views at its breaks, then a single line into its fields by
 * position; all views point into the caller's text, which must outlive them.
 */
#include "core/text/index_lines.h"

namespace velloran {

std::vector<std::string_view> SplitIndexLines(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t stop = text.find_first_of("\r\n", start);
        if (stop == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, stop - start));
        // A CR LF is skipped as one break, so "a\r\nb" gives a and b, while "a\n\rb" has an empty
        // line between them.
        start = stop + LineBreakLengthAt(text, stop);
    }
    return lines;
}

std::size_t LineBreakLengthAt(std::string_view text, std::size_t at) {
    if (at >= text.size() || !IsLineBreak(text[at])) return 0;
    return text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
}

IndexEntry CutIndexEntry(std::string_view line) {
    const std::size_t nameStart = kCacheKeyLength + 1;
    return {line.substr(0, kCacheKeyLength),
            line.size() > nameStart ? line.substr(nameStart) : std::string_view()};
}

}  // namespace velloran
