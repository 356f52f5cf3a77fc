#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cli/console/console.h"
#include "cli/wildcards.h"
#include "core/os/windows/wide_text.h"

namespace velloran::cli::console {

namespace {

// Name order as Explorer and dir have it: letter case aside, then exact.
bool NameOrderLess(const std::wstring& a, const std::wstring& b) {
    const int order = CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                           static_cast<int>(b.size()), TRUE);
    return order == CSTR_LESS_THAN || (order == CSTR_EQUAL && a < b);
}

// The names in the folder that match the pattern, in name order; hidden
// and system files left out, as dir leaves them out.
std::vector<std::wstring> MatchesIn(const std::string& folder, const std::string& pattern) {
    std::vector<std::wstring> matches;
    const std::optional<std::wstring> all = os::WideFromWtf8(folder + "*");
    if (!all) return matches;
    WIN32_FIND_DATAW found{};
    const HANDLE search =
        FindFirstFileExW(all->c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) return matches;
    do {
        const std::wstring name = found.cFileName;
        const bool hidden =
            (found.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
        if (name != L"." && name != L".." && !hidden &&
            MatchesLikeCmd(os::Wtf8FromWide(name), pattern)) {
            matches.push_back(name);
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(matches.begin(), matches.end(), NameOrderLess);
    return matches;
}

}  // namespace

// Each argument with "*" or "?" in its last part becomes the paths of the
// names it matches; one that matches nothing stays as it is, so that the
// run says it is not there.
std::vector<std::string> ExpandFileArguments(const std::vector<std::string>& arguments) {
    std::vector<std::string> expanded;
    for (const std::string& argument : arguments) {
        const std::size_t start = LastPartStart(argument, '\\');
        const std::string folder = argument.substr(0, start);
        std::vector<std::wstring> matches;
        if (HoldsWildcard(argument.substr(start)))
            matches = MatchesIn(folder, argument.substr(start));
        if (matches.empty()) expanded.push_back(argument);
        for (const std::wstring& name : matches)
            expanded.push_back(folder + os::Wtf8FromWide(name));
    }
    return expanded;
}

}  // namespace velloran::cli::console
