#include "cli/wildcards.h"

#include <vector>

namespace velloran::cli {

namespace {

// The text cut into characters: a byte that does not continue a UTF-8
// sequence starts one.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = start + 1;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        characters.push_back(text.substr(start, end - start));
        start = end;
    }
    return characters;
}

// The usual match with one step back: after a mismatch, the last "*" takes
// one character more.
bool Matches(const std::vector<std::string_view>& name,
             const std::vector<std::string_view>& pattern) {
    std::size_t n = 0, p = 0;
    std::size_t starAt = pattern.size(), starTook = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == "*") {
            starAt = p++;
            starTook = n;
        } else if (p < pattern.size() && (pattern[p] == "?" || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (starAt < pattern.size()) {
            p = starAt + 1;
            n = ++starTook;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == "*") ++p;
    return p == pattern.size();
}

}  // namespace

std::size_t LastPartStart(std::string_view path, char separator) {
    const std::size_t separatorAt = path.rfind(separator);
    if (separatorAt != std::string_view::npos) return separatorAt + 1;
    const bool drive = path.size() >= 2 && path[1] == ':' &&
                       ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    return drive ? 2 : 0;
}

bool HoldsWildcard(std::string_view text) {
    return text.find_first_of("*?") != std::string_view::npos;
}

bool MatchesWildcard(std::string_view name, std::string_view pattern) {
    const std::vector<std::string_view> characters = Characters(name);
    if (Matches(characters, Characters(pattern))) return true;
    if (pattern.ends_with(".*")) {
        pattern.remove_suffix(2);
        return name.find('.') == std::string_view::npos && Matches(characters, Characters(pattern));
    }
    return false;
}

}  // namespace velloran::cli
