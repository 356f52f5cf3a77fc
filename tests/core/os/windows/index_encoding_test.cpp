#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <set>
#include <string>

#include "support/mode_runs.h"
#include "support/temp_folder.h"
#include "support/vector_log.h"

namespace velloran {
namespace {

// The text in the ANSI code page, as programs on Windows write an index;
// nullopt when the code page lacks a character of it.
std::optional<std::string> InAnsi(const std::wstring& text) {
    char ansi[64] = {};
    BOOL lost = FALSE;
    const int length = WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()),
                                           ansi, sizeof ansi, nullptr, &lost);
    if (length == 0 || lost) return std::nullopt;
    return std::string(ansi, static_cast<std::size_t>(length));
}

// The index's entries are read in the ANSI code page, and the names become
// the program's own (WTF-8). The rewrite takes the renamed entry's line out
// and keeps every other byte as it was, the ANSI bytes of a line that stays
// included.
TEST(RestoreCacheNames, ReadsTheEntriesInTheAnsiCodePageAndKeepsTheIndexsBytes) {
    const std::optional<std::string> restored = InAnsi(L"\u00C4rger.utx");
    const std::optional<std::string> kept = InAnsi(L"\u00DCbel.utx");
    if (!restored || !kept) GTEST_SKIP() << "the ANSI code page " << GetACP() << " lacks umlauts";
    const std::string first = "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234567";
    const std::string second = "BBCDEFGHIJKLMNOPQRSTUVWXYZ01234567";
    const std::string keptLine = second + "=" + *kept + "\r\n";
    test::TempFolder folder;
    folder.AddFile("cache.ini", "[Cache]\r\n" + first + "=" + *restored + "\r\n" + keptLine);
    folder.AddFile(first + ".uxx");
    folder.AddFile(second + ".uxx");
    folder.AddFile(
        "\xC3\x9C"
        "bel.utx",
        "taken");  // "Übel.utx"

    test::VectorLog log;
    test::RestoreCacheNames(folder / "cache.ini", log);

    EXPECT_EQ(folder.Names(),
              (std::set<std::string>{"cache.ini", "\xC3\x84rger.utx", second + ".uxx",
                                     "\xC3\x9C"
                                     "bel.utx"}));
    EXPECT_EQ(folder.Content("\xC3\x84rger.utx"), first + ".uxx");
    EXPECT_EQ(folder.Content("\xC3\x9C"
                             "bel.utx"),
              "taken");
    EXPECT_EQ(folder.Content("cache.ini"), "[Cache]\r\n" + keptLine);
}

}  // namespace
}  // namespace velloran
