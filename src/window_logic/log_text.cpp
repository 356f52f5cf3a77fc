#include "window_logic/log_text.h"

#include <algorithm>
#include <iterator>

namespace velloran {

namespace {

// Blocks of this size hold the lines; a longer line gets a block of its own.
constexpr std::size_t kBlockSize = std::size_t{1} << 20;

}  // namespace

std::string_view LogText::Line(std::size_t line) const {
    const Span& span = lines_[line];
    return std::string_view(blocks_[span.block]).substr(span.offset, span.length);
}

LogText::Span LogText::Store(std::string_view line) {
    if (blocks_.empty() || blocks_.back().size() + line.size() > blocks_.back().capacity()) {
        blocks_.emplace_back();
        blocks_.back().reserve(std::max(kBlockSize, line.size()));
    }
    std::string& block = blocks_.back();
    const Span span{static_cast<std::uint32_t>(blocks_.size() - 1),
                    static_cast<std::uint32_t>(block.size()),
                    static_cast<std::uint32_t>(line.size())};
    block.append(line);
    return span;
}

void LogText::AppendLines(std::string_view lines) {
    if (lines.empty()) return;
    // The last line is where typing goes; the log starts after it unless it
    // is empty, and leaves an empty last line behind.
    if (lines_.back().length == 0) lines_.pop_back();
    while (!lines.empty()) {
        const std::size_t end = std::min(lines.find('\n'), lines.size());
        lines_.push_back(Store(lines.substr(0, end)));
        lines.remove_prefix(std::min(end + 1, lines.size()));
    }
    lines_.push_back(Store({}));
}

void LogText::ReplaceLines(std::size_t first, std::size_t count,
                           const std::vector<std::string>& lines) {
    std::vector<Span> spans;
    spans.reserve(lines.size());
    for (const std::string& line : lines) spans.push_back(Store(line));
    const auto at = lines_.begin() + static_cast<std::ptrdiff_t>(first);
    lines_.erase(at, at + static_cast<std::ptrdiff_t>(count));
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(first), spans.begin(), spans.end());
    if (lines_.empty()) lines_.push_back(Store({}));
}

void LogText::Clear() {
    blocks_.clear();
    lines_.clear();
    lines_.push_back(Store({}));
}

}  // namespace velloran
