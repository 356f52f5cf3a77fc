// The catalogues fill their texts in one way: each "%N" takes the Nth
// part, and what a part brings (a path with a "%2" in it) stays as it is.
#include "core/core_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "support/catalogue_checks.h"
#include "support/test_language.h"

namespace velloran {
namespace {

TEST(FilledIn, PutsEachPartInItsPlaceAndReadsNoPartAgain) {
    const struct {
        std::string pattern;
        std::string text;
    } cases[] = {
        {"%1 von %2 Dateien", "a von b Dateien"},
        {"%2, dann %1", "b, dann a"},
        {"%1 und wieder %1", "a und wieder a"},
        {"100 % von %3", "100 % von %3"},  // no third part
        {"%", "%"},
    };
    for (const auto& c : cases) EXPECT_EQ(FilledIn(c.pattern, {"a", "b"}), c.text) << c.pattern;
    EXPECT_EQ(FilledIn("%1: %2", {"/f/50%2Frabatt", "x"}), "/f/50%2Frabatt: x");
    EXPECT_EQ(TextOf(CoreText::JournalDamaged, {"/j/%1", "7", "%3"}),
              "Das Journal /j/%1 ist ab Zeile 7 beschädigt (%3)");
}

// The English table is the German one's twin: every name has a text in
// both, with the parts the caller fills in, in words of its own (only a
// text without words, "-", "%1: %2", is the same in both); chosen, English reaches the
// sentences both front ends say alike, and German comes back with it.
TEST(CoreTexts, EveryNameHasATextInBothLanguagesAndEnglishIsReadWhenChosen) {
    test::ExpectEveryNameInBothLanguages(kCoreTextCount, [](Language language, std::size_t at) {
        return TextIn(language, static_cast<CoreText>(at));
    });
    {
        const test::ChosenLanguage english(Language::English);
        EXPECT_EQ(TextOf(CoreText::Progress, {"1,234", "100,000"}), "1,234 of 100,000 files");
        EXPECT_EQ(TextOf(CoreText::NoRunsYet), "No runs recorded yet");
    }
    EXPECT_EQ(TextOf(CoreText::NoRunsYet), "Noch keine Läufe aufgezeichnet");
}

}  // namespace
}  // namespace velloran
