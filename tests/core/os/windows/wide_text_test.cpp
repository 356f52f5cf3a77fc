#include "core/os/windows/wide_text.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace velloran::os {
namespace {

// Every UTF-16 text converts to bytes and back unchanged, a surrogate that
// pairs with no other included: Windows names may hold one.
TEST(WideText, ConvertsEveryWideTextWithoutLoss) {
    const std::vector<std::pair<std::wstring, std::string>> texts = {
        {L"", ""},
        {L"img0001.jpg", "img0001.jpg"},
        {L"\u00C4rger \u00FC\u00DF", "\xC3\x84rger \xC3\xBC\xC3\x9F"},
        {L"\u0416\u0443\u043A", "\xD0\x96\xD1\x83\xD0\xBA"},
        {L"\xD83D\xDE00", "\xF0\x9F\x98\x80"},  // a pair: one code point
        {L"a\xD800"
         L"b",
         "a\xED\xA0\x80"
         "b"},                                          // a lone high surrogate
        {L"\xDC00", "\xED\xB0\x80"},                    // a lone low one
        {L"\xDC00\xD800", "\xED\xB0\x80\xED\xA0\x80"},  // two in the wrong order
        {L"x\xD83D", "x\xED\xA0\xBD"},                  // a high one at the end
    };
    for (const auto& [wide, bytes] : texts) {
        EXPECT_EQ(Wtf8FromWide(wide), bytes);
        EXPECT_EQ(WideFromWtf8(bytes), wide);
    }
}

// Bytes that no wide text gives name no file: they are not taken for
// another name.
TEST(WideText, RefusesBytesThatAreNoWtf8) {
    for (const std::string& bytes : {
             std::string("\xC3"),                      // cut short
             std::string("\x80"),                      // no lead byte
             std::string("\xC0\xAF"),                  // "/" in too long a form
             std::string("\xE0\x80\xAF"),              // the same in three bytes
             std::string("\xF4\x90\x80\x80"),          // beyond Unicode
             std::string("\xED\xA0\xBD\xED\xB8\x80"),  // a pair written as two code points
             std::string("ok\xFF"),
         }) {
        EXPECT_EQ(WideFromWtf8(bytes), std::nullopt) << testing::PrintToString(bytes);
    }
}

TEST(WideText, ReadsTheAnsiCodePageAsTheSystemDoes) {
    const std::wstring text = L"\u00C4rger.utx";
    char ansi[32] = {};
    BOOL lost = FALSE;
    const int length = WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()),
                                           ansi, sizeof ansi, nullptr, &lost);
    if (length == 0 || lost) GTEST_SKIP() << "the ANSI code page " << GetACP() << " has no \u00C4";
    EXPECT_EQ(Wtf8FromAnsi(std::string(ansi, static_cast<std::size_t>(length))),
              "\xC3\x84rger.utx");
    EXPECT_EQ(Wtf8FromAnsi("plain"), "plain");
}

}  // namespace
}  // namespace velloran::os
