/*
 * Checks the steps that turn a file name into a renumbered one: cutting it around a run of digits,
 * reading the run as a double, and writing the double back between the outer parts with zeros in
 * front. The number and name tables take their inputs through DigitsValue, so a fault there shows
 * in their cases too. The last two tests cover the minimum length read from text, where the
 * wording of a refusal counts as much as the value.
 */
#include "core/text/number_locator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/os/folders.h"

namespace velloran {
namespace {

TEST(HoldsDigit, CountsOnlyTheTenAsciiDigits) {
    EXPECT_TRUE(HoldsDigit("file1"));
    EXPECT_TRUE(HoldsDigit("0"));
    EXPECT_FALSE(HoldsDigit(""));
    EXPECT_FALSE(HoldsDigit("foto.jpg"));
    EXPECT_FALSE(HoldsDigit("x\xC2\xB2y"));  // superscript two
    EXPECT_FALSE(HoldsDigit("\xD9\xA3"));    // Arabic-Indic three
    // Digits of a folder must not count: once "2019" is cut off, "foto.jpg" holds none. The
    // system's own separator makes the path split on each platform.
    const std::string separator(1, os::FolderSeparator());
    EXPECT_FALSE(HoldsDigit(StripFolder(separator + "2019" + separator + "foto.jpg").name));
}

// A run is taken whole, and `last` chooses between the outermost two: "a1b22c333.txt" gives "1" or
// "333". The extension is not set apart, so the last run of "track05.mp3" is the "3" of "mp3".
// Each name here holds at least one digit.
TEST(FindNumber, CutsAroundTheFirstOrLastRun) {
    struct Case {
        std::string name;
        bool last;
        std::string prefix, digits, suffix;
    };
    const Case cases[] = {
        {"img7.jpg", false, "img", "7", ".jpg"},
        {"a1b22c333.txt", false, "a", "1", "b22c333.txt"},
        {"a1b22c333.txt", true, "a1b22c", "333", ".txt"},
        {"track05.mp3", false, "track", "05", ".mp3"},
        {"track05.mp3", true, "track05.mp", "3", ""},
        {"2019-05-01.txt", false, "", "2019", "-05-01.txt"},
        {"2019-05-01.txt", true, "2019-05-", "01", ".txt"},
        {"file1", false, "file", "1", ""},
        {"file1", true, "file", "1", ""},
        {"12345", false, "", "12345", ""},
        {"12345", true, "", "12345", ""},
        {"song.mp3", false, "song.mp", "3", ""},
        {"\xFF"
         "7\xFE",
         false, "\xFF", "7", "\xFE"},  // any bytes around the run
    };
    for (const Case& c : cases) {
        const NumberParts parts = FindNumber(c.name, c.last);
        EXPECT_EQ(parts.prefix, c.prefix) << c.name << (c.last ? " last" : " first");
        EXPECT_EQ(parts.digits, c.digits) << c.name << (c.last ? " last" : " first");
        EXPECT_EQ(parts.suffix, c.suffix) << c.name << (c.last ? " last" : " first");
    }
}

// Length alone does not saturate: 400 zeros and a 5 are still 5, while 400 nines exceed the
// largest double and become infinity.
TEST(DigitsValue, ReadsDecimalRunsAndSaturatesBeyondTheRange) {
    EXPECT_EQ(DigitsValue("007"), 7.0);
    EXPECT_EQ(DigitsValue("000"), 0.0);
    EXPECT_EQ(DigitsValue("999999999999999"), 999999999999999.0);
    // Above 2^53 doubles lie 2 apart, so this odd number falls midway between two of them and goes
    // to the one with the even mantissa.
    EXPECT_EQ(DigitsValue("9007199254740993"), 9007199254740992.0);  // nearest double
    EXPECT_EQ(DigitsValue(std::string(400, '9')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(DigitsValue(std::string(400, '0') + "5"), 5.0);
}

// Beyond fifteen digits the text keeps fifteen significant ones and drops zeros at the end:
// 1234567890123456 is 123456789012345 followed by a 6, which rounds up to 1.23456789012346E15.
TEST(NumberText, WritesPlainDigitsUpToFifteenAndTheShortFormBeyond) {
    struct Case {
        std::string digits, comma, point;
    };
    const Case cases[] = {
        {"0", "0", "0"},
        {"000", "0", "0"},
        {"007", "7", "7"},
        {"999999999999999", "999999999999999", "999999999999999"},
        {"1000000000000000", "1E15", "1E15"},
        {"1234567890123456", "1,23456789012346E15", "1.23456789012346E15"},
        {"1234567890123445", "1,23456789012345E15", "1.23456789012345E15"},
        {"9999999999999999", "1E16", "1E16"},
        {"9999999999999995", "1E16", "1E16"},  // the carry adds a digit
        {"12345678901234567890", "1,23456789012346E19", "1.23456789012346E19"},
        {"1000000000000010000", "1,00000000000001E18", "1.00000000000001E18"},
        {std::string(400, '9'), "INF", "INF"},
    };
    for (const Case& c : cases) {
        // The second argument is the decimal mark. Texts without a fraction, such as "1E15", must
        // come out alike with both.
        EXPECT_EQ(NumberText(DigitsValue(c.digits), ","), c.comma) << c.digits;
        EXPECT_EQ(NumberText(DigitsValue(c.digits), "."), c.point) << c.digits;
    }
}

// Both literals are exact as doubles, so the rounding seen is that of NumberText alone. One goes
// down and one up, so neither cutting off nor always rounding up would pass.
TEST(NumberText, SixteenthDigitRoundsHalfUpAfterEighteenDigitRounding) {
    // 2^53 + 2 = 9007199254740994: 15 digits 900719925474099, then 4.
    EXPECT_EQ(NumberText(9007199254740994.0, "."), "9.00719925474099E15");
    // 2^60 = 1152921504606846976: the sixteenth digit is 8, so it rounds up.
    EXPECT_EQ(NumberText(1152921504606846976.0, "."), "1.15292150460685E18");
}

// The minimum length counts the number's text, not the whole name: "7" with 4 gets three zeros,
// and a longer text is never cut. Zero and negative lengths add nothing; INT32_MIN is there
// because subtracting a text length from it would overflow 32 bits.
TEST(BuildNewName, PadsTheNumberTextWithZeros) {
    struct Case {
        std::string prefix;
        std::string digits;
        int32_t minLength;
        std::string suffix, comma, point;
    };
    const Case cases[] = {
        {"img", "7", 4, ".jpg", "img0007.jpg", "img0007.jpg"},
        {"img", "12345", 4, ".jpg", "img12345.jpg", "img12345.jpg"},
        {"img", "7", 0, ".jpg", "img7.jpg", "img7.jpg"},
        {"img", "7", -5, ".jpg", "img7.jpg", "img7.jpg"},
        {"img", "7", INT32_MIN, ".jpg", "img7.jpg", "img7.jpg"},
        {"", "0", 3, "", "000", "000"},
        {"x", "1234567890123456", 4, ".dat", "x1,23456789012346E15.dat",
         "x1.23456789012346E15.dat"},
        {"x", "1000000000000000", 6, "", "x001E15",
         "x001E15"},  // the short form's characters count
    };
    for (const Case& c : cases) {
        const double number = DigitsValue(c.digits);
        EXPECT_EQ(BuildNewName(c.prefix, number, c.minLength, c.suffix, ","), c.comma);
        EXPECT_EQ(BuildNewName(c.prefix, number, c.minLength, c.suffix, "."), c.point);
    }
}

TEST(BuildNewName, CapsTheZerosOfAHugeMinimumLength) {
    const std::string name = BuildNewName("a", 7, INT32_MAX, ".txt", ".");
    // One character for "a" and four for ".txt" surround the capped number.
    EXPECT_EQ(name.size(), 1 + static_cast<std::size_t>(kMaxPaddedLength) + 4);
    EXPECT_EQ(name.substr(name.size() - 6), "07.txt");
}

// Hexadecimal digits give the 32-bit pattern, so $FFFFFFFF is -1, while decimal text must lie
// within the signed range. Leading zeros do not count towards overflow.
TEST(ParseMinLength, AcceptsDecimalAndHexadecimalForms) {
    struct Case {
        std::string text;
        int32_t value;
    };
    const Case cases[] = {
        {"4", 4},
        {"+4", 4},
        {"0004", 4},
        {" 4", 4},
        {"   -3", -3},
        {"-0", 0},
        {"$A", 10},
        {"x0a", 10},
        {"0X0A", 10},
        {"X1f", 31},
        {"$FFFFFFFF", -1},
        {"$80000000", INT32_MIN},
        {"0x7fffffff", INT32_MAX},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"$000000000A", 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseMinLength(c.text), c.value) << "'" << c.text << "'";
    }
}

// Spaces are accepted only in front, and a sign only before decimal digits. The embedded NUL needs
// the explicit length 2, or the string would end after "4" and be valid.
TEST(ParseMinLength, RefusesEverythingElseWithTheTextInTheMessage) {
    const std::string refused[] = {
        "",
        "   ",
        "4 ",
        "- 4",
        "-$A",
        "$",
        "0x",
        "4a",
        "2147483648",
        "-2147483649",
        "$100000000",
        "\t4",
        "+",
        "--4",
        "x",
        "0x-1",
        "4\n",
        "1e3",
        "0x 1",
        std::string(100000, '7'),
        std::string("4\0", 2),
        "\xFF",
    };
    for (const std::string& text : refused) {
        try {
            ParseMinLength(text);
            // Records the failure and goes on, so one run reports each text wrongly accepted.
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const NotAWholeNumberError& error) {
            const std::string message = "'" + text + "' ist kein gültiger Integerwert";
            EXPECT_STREQ(error.what(), message.c_str());
        }
    }
}

}  // namespace
}  // namespace velloran
