#include "core/text/wildcard.h"

#include <gtest/gtest.h>

#include <string>

namespace velloran {
namespace {

TEST(MatchesWildcard, StarsAndQuestionMarksByCharacterLetterCaseAside) {
    const struct {
        std::string name;
        std::string pattern;
        bool matches;
    } cases[] = {
        {"img1.jpg", "img1.jpg", true},
        {"IMG1.JPG", "img?.jpg", true},
        {"img12.jpg", "img?.jpg", false},
        {"img.jpg", "img*.jpg", true},
        {"a.b.c", "*.c", true},
        {"abcabd", "*abd", true},  // the star takes more after a false start
        {"ac", "a*b*c", false},
        {"", "*", true},
        {"x", "", false},
        {"*x", "*", true},               // a star in a Linux name is a character like any
        {"Übung7.txt", "?bung*", true},  // "?" is one character, two bytes here
        {"übung7.txt", "Ü*", true},      // letter case aside beyond ASCII
        {"фото2.jpg", "ФОТ?2*", true},
        {"\xFF"
         "7.bin",
         "?7.bin", true},  // a byte that is no UTF-8 is one character
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchesWildcard(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
    }
}

}  // namespace
}  // namespace velloran
