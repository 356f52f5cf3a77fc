#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velloran {

// The lines of the log pane, packed: the bytes of all lines lie in large
// blocks, and each line is a small reference into them, so that a million
// lines take little more than their own bytes. A line that changes is
// written anew at the end; what it took before is not reused.
class LogText {
public:
    LogText() { Clear(); }

    // Always at least one: an empty text is one empty line.
    std::size_t LineCount() const { return lines_.size(); }
    std::string_view Line(std::size_t line) const;

    // Lines each ended by "\n", added after the last line; they start on a
    // line of their own unless the last line is empty.
    void AppendLines(std::string_view lines);
    // Puts `lines` in place of `count` lines from `first` (at least one line
    // stays).
    void ReplaceLines(std::size_t first, std::size_t count, const std::vector<std::string>& lines);
    void Clear();

private:
    struct Span {
        std::uint32_t block;
        std::uint32_t offset;
        std::uint32_t length;
    };

    Span Store(std::string_view line);

    std::vector<std::string> blocks_;
    std::vector<Span> lines_;
};

}  // namespace velloran
