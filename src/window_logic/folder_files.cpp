#include "window_logic/folder_files.h"

#include <algorithm>
#include <memory>

#include "core/velloran_core.h"

namespace velloran {

namespace {

// Unlike std::isdigit, independent of the locale and defined for negative char values too.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The digit run of `name` from `at` without its leading zeros: numbers
// compare by their digits' count, then digit by digit.
std::string_view Digits(std::string_view name, std::size_t& at) {
    // Stops before the last digit, so "007" gives "7" and "000" still gives "0".
    while (at < name.size() && name[at] == '0' && at + 1 < name.size() && IsDigit(name[at + 1])) {
        ++at;
    }
    const std::size_t start = at;
    while (at < name.size() && IsDigit(name[at])) ++at;
    return name.substr(start, at - start);
}

// -1, 0 or 1 as a sorts before, with or after b, letter case and leading
// zeros aside.
int CompareNatural(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            const std::string_view x = Digits(a, i);
            const std::string_view y = Digits(b, j);
            // Without leading zeros the longer run is the larger number: "2" comes before "10".
            // Nothing is converted, so long runs cannot overflow.
            if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
            // With equal lengths, the order of the characters is the order of the values.
            if (const int order = x.compare(y); order != 0) return order < 0 ? -1 : 1;
            continue;
        }
        // Unsigned, so that bytes above 127 sort after ASCII even where char is signed.
        const auto x = static_cast<unsigned char>(AsciiLower(a[i]));
        const auto y = static_cast<unsigned char>(AsciiLower(b[j]));
        if (x != y) return x < y ? -1 : 1;
        ++i;
        ++j;
    }
    // All was equal up to the end of one name, and the shorter one comes first.
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

}  // namespace

bool NameOrderLess(std::string_view a, std::string_view b) {
    const int order = CompareNatural(a, b);
    // "img1" and "img01" tie by value; by bytes "img01" comes first, so the sorted order does not
    // depend on how the folder lists them.
    return order != 0 ? order < 0 : a < b;
}

bool IsShownName(std::string_view name) {
    return !name.empty() && name.front() != '.';
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    return MatchesWildcard(name, pattern);
}

std::vector<std::string> FilesOfFolder(FileSystem& fileSystem, const std::string& folder) {
    std::vector<std::string> names;
    const std::unique_ptr<FolderHandle> handle = fileSystem.OpenFolder(folder);
    if (!handle) return names;
    handle->ListFiles([&](std::string_view name) {
        // Copied into strings of their own, so the list outlives the folder handle.
        if (IsShownName(name)) names.emplace_back(name);
    });
    std::sort(names.begin(), names.end(), NameOrderLess);
    return names;
}

}  // namespace velloran
