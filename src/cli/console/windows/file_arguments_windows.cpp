#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "cli/console/console.h"
#include "cli/wildcards.h"
#include "core/os/windows/wide_text.h"

namespace velloran::cli::console {

namespace {

// A name in capitals, as the file system compares names (letter case aside).
std::string Folded(const std::wstring& name) {
    std::wstring folded(name.size(), L'\0');
    const int length = LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, name.c_str(),
                                     static_cast<int>(name.size()), folded.data(),
                                     static_cast<int>(folded.size()), nullptr, nullptr, 0);
    folded.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return os::Wtf8FromWide(length > 0 ? folded : name);
}

struct Match {
    std::string folded;
    std::string name;

    bool operator<(const Match& other) const {
        return std::tie(folded, name) < std::tie(other.folded, other.name);
    }
};

// The names in the folder that match the pattern, as Explorer lists a
// folder: hidden and system files left out.
std::vector<Match> MatchesIn(const std::string& folder, const std::string& pattern) {
    std::vector<Match> matches;
    const std::optional<std::wstring> wide = os::WideFromWtf8(folder + "*");
    if (!wide) return matches;
    WIN32_FIND_DATAW found{};
    const HANDLE search =
        FindFirstFileExW(wide->c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) return matches;
    const std::string foldedPattern = Folded(os::WideFromWtf8(pattern).value_or(L""));
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L".." ||
            (found.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0) {
            continue;
        }
        std::string folded = Folded(name);
        if (MatchesWildcard(folded, foldedPattern)) {
            matches.push_back({std::move(folded), os::Wtf8FromWide(name)});
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(matches.begin(), matches.end());
    return matches;
}

}  // namespace

// Each argument with "*" or "?" in its last part becomes the paths of the
// names it matches, in name order (letter case aside); one that matches
// nothing stays as it is, so that the run says it is not there.
std::vector<std::string> ExpandFileArguments(const std::vector<std::string>& arguments) {
    std::vector<std::string> expanded;
    for (const std::string& argument : arguments) {
        const std::size_t start = LastPartStart(argument, '\\');
        const std::string pattern = argument.substr(start);
        std::vector<Match> matches;
        if (HoldsWildcard(pattern)) matches = MatchesIn(argument.substr(0, start), pattern);
        if (matches.empty()) {
            expanded.push_back(argument);
            continue;
        }
        for (const Match& match : matches)
            expanded.push_back(argument.substr(0, start) + match.name);
    }
    return expanded;
}

}  // namespace velloran::cli::console
