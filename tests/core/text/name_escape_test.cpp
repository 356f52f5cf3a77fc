/*
 * Checks that EscapeName writes any file name as one printable line and that UnescapeName gives
 * back the same bytes. Valid UTF-8 text stays readable, while control characters and bytes that
 * form no valid character become \x and two hex digits.
 */
#include "core/text/name_escape.h"

#include <gtest/gtest.h>

#include <string>

namespace velloran {
namespace {

using namespace std::string_literals;

// The backslash is doubled, since otherwise a name holding the text \x41 would be read back as
// "A".
TEST(EscapeName, KeepsTextAndEscapesWhatCouldBreakALineOrATerminal) {
    const struct {
        std::string bytes;
        std::string written;
    } cases[] = {
        {"IMG_0001.JPG", "IMG_0001.JPG"},
        {"Straße ½ 東京 🙂", "Straße ½ 東京 🙂"},
        {"a\tb\nc\rd", "a\\x09b\\x0Ac\\x0Dd"},
        {"back\\slash", "back\\\\slash"},
        {"esc\x1B[31m del\x7F", "esc\\x1B[31m del\\x7F"},
        {"zero\0byte"s, "zero\\x00byte"},
        {"latin1 \xE9t\xE9", "latin1 \\xE9t\\xE9"},
        {"c1 \xC2\x9B", "c1 \\xC2\\x9B"},
        {"overlong \xC0\xAF", "overlong \\xC0\\xAF"},
        {"surrogate \xED\xA0\x80", "surrogate \\xED\\xA0\\x80"},
        {"beyond \xF4\x90\x80\x80", "beyond \\xF4\\x90\\x80\\x80"},
        {"cut \xE6\x9D", "cut \\xE6\\x9D"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeName(c.bytes), c.written);
        EXPECT_EQ(UnescapeName(c.written), c.bytes) << c.written;
    }
}

TEST(EscapeName, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    // In rising order no lead byte is followed by a continuation byte, so all bytes from 0x80 up
    // are stray here.
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    all += all;
    EXPECT_EQ(UnescapeName(EscapeName(all)), all);
}

// An escape is a second backslash or a small x with two hex digits; anything else gives nullopt.
TEST(UnescapeName, RefusesABackslashThatStartsNoEscape) {
    for (const char* text : {"a\\", "a\\q", "a\\x4", "a\\xG0", "a\\X41"}) {
        EXPECT_EQ(UnescapeName(text), std::nullopt) << text;
    }
    EXPECT_EQ(UnescapeName("raw\xFF bytes"), "raw\xFF bytes");
}

}  // namespace
}  // namespace velloran
