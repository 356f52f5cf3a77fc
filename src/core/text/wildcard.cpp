#include "core/text/wildcard.h"

#include <cstddef>

#include "core/text/letter_case.h"

namespace velloran {

namespace {

// Where the character that starts at `at` ends: after the bytes that
// continue a UTF-8 sequence.
std::size_t CharacterEnd(std::string_view text, std::size_t at) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return at;
}

}  // namespace

// The usual walk with one point to go back to: after a mismatch, the last
// "*" takes one character more.
bool MatchesWildcard(std::string_view name, std::string_view pattern) {
    constexpr std::size_t kNoStar = std::string_view::npos;
    std::size_t n = 0, p = 0;
    std::size_t starAt = kNoStar, nameAtStar = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            nameAtStar = n;
            continue;
        }
        const std::size_t nameEnd = CharacterEnd(name, n);
        if (p < pattern.size()) {
            const std::size_t patternEnd = CharacterEnd(pattern, p);
            if (pattern[p] == '?' ||
                SameNameAnyCase(name.substr(n, nameEnd - n), pattern.substr(p, patternEnd - p))) {
                n = nameEnd;
                p = patternEnd;
                continue;
            }
        }
        if (starAt == kNoStar) return false;
        p = starAt + 1;
        n = nameAtStar = CharacterEnd(name, nameAtStar);
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace velloran
