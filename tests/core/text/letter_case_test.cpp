#include "core/text/letter_case.h"

#include <gtest/gtest.h>

#include <string>

namespace velloran {
namespace {

TEST(SameNameAnyCase, FoldsTheLettersOfTheCommonEuropeanAlphabets) {
    const struct {
        std::string a;
        std::string b;
    } same[] = {
        {"IMG0001.JPG", "img0001.jpg"},
        {"\xC3\x84RGER \xC3\x96L \xC3\x9C"
         "BER",
         "\xC3\xA4rger \xC3\xB6l \xC3\xBC"
         "ber"},                                   // ÄRGER ÖL ÜBER
        {"\xC3\x80\xC3\x9E", "\xC3\xA0\xC3\xBE"},  // ÀÞ, àþ
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA",
         "\xC5\x82\xC3\x93"
         "D\xC5\xB9"},  // Łódź, łÓDŹ
        {"\xC4\x8C"
         "e\xC5\xA1tina",
         "\xC4\x8D"
         "E\xC5\xA0TINA"},         // Čeština
        {"\xC5\xB8", "\xC3\xBF"},  // Ÿ, ÿ
        {"\xCE\x91\xCE\x98\xCE\x97\xCE\x9D\xCE\x91",
         "\xCE\xB1\xCE\xB8\xCE\xB7\xCE\xBD\xCE\xB1"},  // ΑΘΗΝΑ
        {"\xCE\x86\xCE\x8F", "\xCE\xAC\xCF\x8E"},      // Ά Ώ, ά ώ
        {"\xCE\xA3", "\xCF\x82"},                      // Σ and final ς
        {"\xD0\x9C\xD0\x9E\xD0\xA1\xD0\x9A\xD0\x92\xD0\x90",
         "\xD0\xBC\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0"},  // МОСКВА
        {"\xD0\x81\xD0\x87", "\xD1\x91\xD1\x97"},              // Ё Ї, ё ї
        {"\xD2\x90", "\xD2\x91"},                              // Ґ, ґ
        {"bad\xFF", "BAD\xFF"},  // a byte that is no UTF-8 stays as it is
    };
    for (const auto& c : same) {
        EXPECT_TRUE(SameNameAnyCase(c.a, c.b)) << c.a << " / " << c.b;
        EXPECT_EQ(Fnv1aAnyCase(c.a), Fnv1aAnyCase(c.b)) << c.a;
    }
    const struct {
        std::string a;
        std::string b;
    } other[] = {
        {"img1", "img01"},        {"a", "a "},
        {"\xC3\x9F", "ss"},        // ß has no capital of one letter
        {"\xC3\x97", "\xC3\xB7"},  // × and ÷ are no letters
        {"\xC4\xB0", "i"},         // İ's small form is two characters
        {"\xFF", "\xC3\xBF"},      // a stray byte is not the character of its value
        {"\xC3", "\xC3\xA3"},      // a sequence cut short
        {"\xE2\x84\xAA", "k"},     // the Kelvin sign: beyond the folded alphabets
    };
    for (const auto& c : other) EXPECT_FALSE(SameNameAnyCase(c.a, c.b)) << c.a << " / " << c.b;
}

TEST(CharacterCount, CountsCodePointsAndEachStrayByte) {
    EXPECT_EQ(CharacterCount(""), 0u);
    EXPECT_EQ(CharacterCount("img0001.jpg"), 11u);
    EXPECT_EQ(CharacterCount("\xC3\xA4rger"), 5u);
    EXPECT_EQ(CharacterCount("\xE2\x82\xAC\xF0\x9F\x93\xB7"), 2u);  // € and a four-byte emoji
    EXPECT_EQ(CharacterCount("a\xFF\xC3"), 3u);
    EXPECT_EQ(CharacterCount("\xC0\x80"), 2u);  // an overlong form is two stray bytes
}

}  // namespace
}  // namespace velloran
