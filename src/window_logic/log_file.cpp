/*
 * Copies the text line by line, dropping each line's own break and adding `lineEnd`.
 */
#include "window_logic/log_file.h"

namespace velloran {

std::string LogFileText(std::string_view paneText, std::string_view lineEnd) {
    std::string text;
    text.reserve(paneText.size() + paneText.size() / 32);
    std::size_t start = 0;
    while (start < paneText.size()) {
        std::size_t end = paneText.find('\n', start);
        // Tests for npos before adding: npos + 1 would wrap to 0 and the loop would start over for
        // ever.
        const std::size_t next = end == std::string_view::npos ? paneText.size() : end + 1;
        if (end == std::string_view::npos) end = paneText.size();
        std::string_view line = paneText.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        text += line;
        text += lineEnd;
        start = next;
    }
    return text;
}

}  // namespace velloran
