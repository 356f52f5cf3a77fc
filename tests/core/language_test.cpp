#include "core/language.h"

#include <gtest/gtest.h>

namespace velloran {
namespace {

// German wherever the locale's language is German, and in the C locale,
// which names no language: the program's own. Every other language reads
// English.
TEST(LanguageOfLocale, GermanForGermanAndTheCLocaleEnglishForAnyOther) {
    const struct {
        const char* locale;
        Language language;
    } cases[] = {
        {"de", Language::German},
        {"de_DE.UTF-8", Language::German},
        {"de_AT", Language::German},
        {"de_CH.utf8@euro", Language::German},
        {"de@euro", Language::German},
        {"C", Language::German},
        {"C.UTF-8", Language::German},
        {"POSIX", Language::German},
        {"", Language::German},
        {"en_US.UTF-8", Language::English},
        {"en", Language::English},
        {"fr_FR.UTF-8", Language::English},
        {"dsb_DE.UTF-8", Language::English},
        {"deu", Language::English},
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << c.locale;
}

}  // namespace
}  // namespace velloran
