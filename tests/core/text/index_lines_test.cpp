/*
 * Table-driven checks of the two steps that read an index: SplitIndexLines cuts a text into lines,
 * and CutIndexEntry cuts one line into a cache key and a restored name. Each table is walked by
 * one loop, and a failed check prints the row's description. The steps are tested apart, so no row
 * here depends on both.
 */
#include "core/text/index_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace velloran {
namespace {

using namespace std::string_literals;

// 26 letters and 8 more make 34 characters, the full key length when a line is cut by position.
const std::string kKeyA = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGH";

// Copies the views into strings, since a vector of views has no == with the expected vector of
// strings.
std::vector<std::string> Strings(const std::vector<std::string_view>& views) {
    return {views.begin(), views.end()};
}

TEST(SplitIndexLines, CutsAtEveryKindOfBreak) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> lines;
    };
    // Rows with a zero byte need the s suffix: a plain literal would turn into a string that stops
    // at the zero, and the row would no longer test it.
    const Case cases[] = {
        {"CR LF", "a\r\nb", {"a", "b"}},
        {"lone CR", "a\rb", {"a", "b"}},
        {"lone LF", "a\nb", {"a", "b"}},
        {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
        {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
        {"mixed", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"trailing break adds no line", "a\r\nb\r\n", {"a", "b"}},
        {"trailing lone CR", "a\r", {"a"}},
        {"two trailing breaks end in an empty line", "a\n\n", {"a", ""}},
        {"no break at all", "a", {"a"}},
        {"a break alone", "\r\n", {""}},
        {"zero byte ends the text", "a\r\nb\0c\r\nd"s, {"a", "b"}},
        {"zero byte first", "\0a\r\nb"s, {}},
        {"empty file", "", {}},
        {"blanks kept", " a\t \r\n  ", {" a\t ", "  "}},
        {"16-bit text", "\xFF\xFE[\0C\0\r\0\n\0"s, {"\xFF\xFE["}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Strings(SplitIndexLines(c.text)), c.lines) << c.what;
    }
}

TEST(CutIndexEntry, CutsAGuidKeyAtItsEqualsSignAndEveryOtherLineByPosition) {
    struct Case {
        const char* what;
        std::string line;
        std::string key;
        std::string name;
    };
    // No 'k' is a hexadecimal digit, so these rows are cut by position: 34 characters of key, one
    // dropped, the rest the name.
    const std::string k34 = std::string(34, 'k');
    const std::string kGuid = "B8C03AC511D59C9A45443F8500005453";
    // 32 hexadecimal digits and "=" end the key there, unless the 35th character is "=" too: in
    // "=X=name.u" after a GUID the key keeps "=X". With 31 digits, "=Botpack.u" gives the key
    // "=Bo", drops "t" and leaves "pack.u".
    const Case cases[] = {
        {"0 characters", "", "", ""},
        {"33 characters", std::string(33, 'k'), std::string(33, 'k'), ""},
        {"34 characters", k34, k34, ""},
        {"35 characters", k34 + "=", k34, ""},
        {"36 characters", k34 + "=x", k34, "x"},
        {"47 characters", kKeyA + "=textures.dat", kKeyA, "textures.dat"},
        {"short line with =", "short=name", "short=name", ""},
        {"= inside the key", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFG=HXtextures.dat",
         "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFG=", "Xtextures.dat"},
        {"35th character dropped whatever it is", k34 + "xname", k34, "name"},
        {"blanks kept", " " + std::string(33, 'k') + "= my file.dat ", " " + std::string(33, 'k'),
         " my file.dat "},
        // The game's own layout: a GUID of 32 hexadecimal digits, then "=".
        {"GUID key", kGuid + "=DM-Deck16][.unr", kGuid, "DM-Deck16][.unr"},
        {"GUID key in small letters", "b8c03ac511d59c9a45443f8500005453=a.u",
         "b8c03ac511d59c9a45443f8500005453", "a.u"},
        {"GUID key with an empty name", kGuid + "=", kGuid, ""},
        {"GUID key with a blank name", kGuid + "= x", kGuid, " x"},
        {"35th character = keeps the 34-character key", kGuid + "=X=name.u", kGuid + "=X",
         "name.u"},
        {"32 characters that are not all hex", "G8C03AC511D59C9A45443F8500005453=DM-Deck.unr",
         "G8C03AC511D59C9A45443F8500005453=D", "-Deck.unr"},
        {"31 hex digits then =", kGuid.substr(1) + "=Botpack.u", kGuid.substr(1) + "=Bo",
         "pack.u"},
        {"a GUID without =", kGuid + "XY_name.u", kGuid + "XY", "name.u"},
    };
    for (const Case& c : cases) {
        const IndexEntry entry = CutIndexEntry(c.line);
        EXPECT_EQ(entry.cacheKey, c.key) << c.what;
        EXPECT_EQ(entry.restoredName, c.name) << c.what;
    }
}

}  // namespace
}  // namespace velloran
