#include "index_restore.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "index_lines.h"
#include "journal_file.h"

namespace velloran::cli {

namespace {

bool EndsInBreak(std::string_view text) {
    return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

std::string_view WithoutBreak(std::string_view line) {
    while (EndsInBreak(line)) line.remove_suffix(1);
    return line;
}

// The first line break of the text, for lines that had none; an index
// without one gets the system it comes from, Windows.
std::string_view LineBreakOf(std::string_view text) {
    const std::size_t at = text.find_first_of("\r\n");
    if (at == std::string_view::npos) return "\r\n";
    if (text[at] == '\r') return text.substr(at, text.substr(at).starts_with("\r\n") ? 2 : 1);
    return "\n";
}

// Each line back at its place, counted in the index as the run read it.
std::optional<std::string> Reinserted(std::string_view current, const Journal& journal) {
    std::string text;
    std::size_t taken = 0;          // bytes of current copied so far
    std::size_t removedBefore = 0;  // bytes of removed lines before the one at hand
    for (const RemovedIndexLine& line : journal.removed) {
        if (line.offset < removedBefore) return std::nullopt;
        const std::size_t at = line.offset - removedBefore;
        if (at < taken || at > current.size()) return std::nullopt;
        text.append(current, taken, at - taken).append(line.bytes);
        taken = at;
        removedBefore += line.bytes.size();
    }
    return text.append(current, taken);
}

std::string Appended(std::string_view current, const Journal& journal) {
    const std::size_t end = std::min(current.find('\0'), current.size());
    std::string text(current.substr(0, end));
    const std::vector<std::string_view> lines = SplitIndexLines(current);
    const std::set<std::string_view> present(lines.begin(), lines.end());
    const std::string_view lineBreak = LineBreakOf(text);
    for (const RemovedIndexLine& line : journal.removed) {
        if (present.count(WithoutBreak(line.bytes)) > 0) continue;
        if (!text.empty() && !EndsInBreak(text)) text += lineBreak;
        text += line.bytes;
    }
    return text.append(current.substr(end));
}

}  // namespace

std::string RestoredIndex(std::string_view current, const Journal& journal) {
    if (journal.indexSize == current.size() && journal.indexHash == TextHash(current)) {
        if (std::optional<std::string> exact = Reinserted(current, journal)) return *exact;
    }
    return Appended(current, journal);
}

}  // namespace velloran::cli
