/*
 * Puts lines that a run took out of an index back into it, and tells which of them it lacks. Both
 * public functions first look for a journalled rewrite whose size and hash match the current
 * index. With a match, the lines still missing follow from the journal alone and can go back at
 * their recorded offsets. Without one, the lines are compared by their text, and the returning
 * ones are added at the end.
 */
#include "core/journal/index_restore.h"

#include <algorithm>
#include <optional>
#include <set>

#include "core/journal/run_journal.h"
#include "core/text/index_lines.h"

namespace velloran {

namespace {

bool EndsInBreak(std::string_view text) {
    return !text.empty() && IsLineBreak(text.back());
}

// Takes off the whole run of trailing breaks, so "a\r\n" needs two passes to become "a".
std::string_view WithoutBreak(std::string_view line) {
    while (EndsInBreak(line)) line.remove_suffix(1);
    return line;
}

// The first line break of the text, for lines that had none; an index
// without one gets the system it comes from, Windows.
std::string_view LineBreakOf(std::string_view text) {
    const std::size_t at = text.find_first_of("\r\n");
    if (at == std::string_view::npos) return "\r\n";
    return text.substr(at, LineBreakLengthAt(text, at));
}

// Which removed lines the index lacks, when it is exactly as a rewrite of
// the journal left it.
std::optional<std::vector<bool>> LinesMissingFrom(std::string_view current,
                                                  const JournalRecord& journal) {
    const std::string hash = TextHash(current);
    // Newest first: where two rewrites left the same bytes, the later one decides.
    for (auto write = journal.indexWrites.rbegin(); write != journal.indexWrites.rend(); ++write) {
        if (write->size != current.size() || write->hash != hash) continue;
        std::vector<bool> missing(journal.removed.size(), true);
        for (std::size_t k = 0; k < write->linesBack; ++k) missing[journal.linesBack[k]] = false;
        return missing;
    }
    return std::nullopt;
}

// Each returning line back at its place, counted in the index as the run
// read it.
std::optional<std::string> Reinserted(std::string_view current, const JournalRecord& journal,
                                      const std::vector<bool>& missing,
                                      const std::vector<bool>& returning) {
    std::string text;
    std::size_t taken = 0;          // bytes of current copied so far
    std::size_t missingBefore = 0;  // bytes of missing lines before the one at hand
    for (std::size_t l = 0; l < journal.removed.size(); ++l) {
        if (!missing[l]) continue;
        const RemovedIndexLine& line = journal.removed[l];
        // Keeps the unsigned subtraction below from wrapping.
        if (line.offset < missingBefore) return std::nullopt;
        // Offsets count the missing lines before them, which current does not hold. With 5 bytes
        // missing at 10 and another line at 20, the second belongs at 20 - 5 = 15.
        const std::size_t at = line.offset - missingBefore;
        if (at < taken || at > current.size()) return std::nullopt;
        if (returning[l]) {
            text.append(current, taken, at - taken).append(line.bytes);
            taken = at;
        }
        // Counts lines that stay out as well, since current lacks their bytes either way.
        missingBefore += line.bytes.size();
    }
    return text.append(current, taken);
}

std::string Appended(std::string_view current, const JournalRecord& journal,
                     const std::vector<bool>& returning) {
    // Without a zero byte find gives npos, and min makes that the full size.
    const std::size_t end = std::min(current.find('\0'), current.size());
    std::string text(current.substr(0, end));
    const std::vector<std::string_view> lines = SplitIndexLines(current);
    const std::set<std::string_view> present(lines.begin(), lines.end());
    const std::string_view lineBreak = LineBreakOf(text);
    for (std::size_t l = 0; l < journal.removed.size(); ++l) {
        const std::string& bytes = journal.removed[l].bytes;
        // One copy in the index stands for every removed line of the same text.
        if (!returning[l] || present.count(WithoutBreak(bytes)) > 0) continue;
        if (!text.empty() && !EndsInBreak(text)) text += lineBreak;
        text += bytes;
    }
    return text.append(current.substr(end));
}

}  // namespace

std::vector<bool> LinesMissing(std::string_view current, const JournalRecord& journal) {
    if (std::optional<std::vector<bool>> missing = LinesMissingFrom(current, journal)) {
        return *missing;
    }
    const std::vector<std::string_view> lines = SplitIndexLines(current);
    const std::set<std::string_view> present(lines.begin(), lines.end());
    std::vector<bool> missing(journal.removed.size());
    for (std::size_t l = 0; l < missing.size(); ++l) {
        missing[l] = present.count(WithoutBreak(journal.removed[l].bytes)) == 0;
    }
    return missing;
}

std::string RestoredIndex(std::string_view current, const JournalRecord& journal,
                          const std::vector<bool>& returning) {
    if (const std::optional<std::vector<bool>> missing = LinesMissingFrom(current, journal)) {
        // Offsets that do not fit the index give no result, and the lines are appended instead.
        if (std::optional<std::string> exact = Reinserted(current, journal, *missing, returning)) {
            return *exact;
        }
    }
    return Appended(current, journal, returning);
}

}  // namespace velloran
