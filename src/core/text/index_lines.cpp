/*
 * Cuts the index text into lines and an entry line into key and name without copying, so the
 * caller's text must outlive every view returned. The line splitter relies on the break length to
 * step over CR LF as one break.
 */
#include "core/text/index_lines.h"

#include <algorithm>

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
        // Neighbouring breaks give an empty line: "a", LF, LF, "b" yields "a", "" and "b".
        lines.push_back(text.substr(start, stop - start));
        start = stop + LineBreakLengthAt(text, stop);
    }
    return lines;
}

std::size_t LineBreakLengthAt(std::string_view text, std::size_t at) {
    if (at >= text.size() || !IsLineBreak(text[at])) return 0;
    return text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
}

namespace {

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The game's own layout: a GUID of 32 hexadecimal digits, then "=". A line
// whose 35th character is "=" keeps the layout of a 34-character key.
bool StartsWithGuidKey(std::string_view line) {
    if (line.size() <= kGuidKeyLength || line[kGuidKeyLength] != '=') return false;
    // Index 34 is the second character of a name after a GUID key, so the name "a=b" sends its
    // line to the cut by position.
    if (line.size() > kCacheKeyLength && line[kCacheKeyLength] == '=') return false;
    const std::string_view key = line.substr(0, kGuidKeyLength);
    return std::all_of(key.begin(), key.end(), IsHexDigit);
}

}  // namespace

IndexEntry CutIndexEntry(std::string_view line) {
    const std::size_t keyLength = StartsWithGuidKey(line) ? kGuidKeyLength : kCacheKeyLength;
    const std::size_t nameStart = keyLength + 1;
    // The first substr clamps a short line, but the second would throw when nameStart lies beyond
    // its end.
    return {line.substr(0, keyLength),
            line.size() > nameStart ? line.substr(nameStart) : std::string_view()};
}

}  // namespace velloran
