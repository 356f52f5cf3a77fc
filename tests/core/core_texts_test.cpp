// The catalogues fill their texts in one way: each "%N" takes the Nth
// part, and what a part brings (a path with a "%2" in it) stays as it is.
#include "core/core_texts.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace velloran
