#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The text rules of the cache index "cache.ini": how its bytes fall into
// lines and how an entry line falls into its fields. No file is touched.
namespace velloran {

// The lines of the index text, each a view into `text`. CR LF, a lone CR and
// a lone LF each end a line (LF then CR is two breaks); a break at the very
// end adds no line; a zero byte ends the text; empty text has no lines.
// Nothing is converted or trimmed.
std::vector<std::string_view> SplitIndexLines(std::string_view text);

inline bool IsLineBreak(char c) {
    return c == '\r' || c == '\n';
}

// The length of the line break that starts at `at`: 2 for CR LF, 1 for a
// lone CR or LF, 0 for none (also at the end of the text).
std::size_t LineBreakLengthAt(std::string_view text, std::size_t at);

// The fields of an entry line. The game writes its entries as a package's
// GUID, 32 hexadecimal digits, then "=" and the name: a line that starts so
// (and has no "=" as its 35th character) is cut after the digits, and the
// name starts after the "=". Every other line is cut by position alone:
// characters 1 to 34 are the key (the whole line when shorter), the 35th is
// skipped unread whatever it is, and the rest is the name to restore (empty
// for 35 characters or fewer).
struct IndexEntry {
    std::string_view cacheKey;
    std::string_view restoredName;
};

inline constexpr std::size_t kCacheKeyLength = 34;
inline constexpr std::size_t kGuidKeyLength = 32;

IndexEntry CutIndexEntry(std::string_view line);

// The name of the cached file that an entry's key names: the key and ".uxx".
inline std::string CachedFileName(std::string_view cacheKey) {
    return std::string(cacheKey).append(".uxx");
}

}  // namespace velloran
