#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/language.h"
#include "support/test_language.h"

namespace velloran::test {

// A catalogue's second language is its first table once more: every name
// has a text in both, with the parts the caller fills in, and in words of
// its own (only a text without words, "-", "%1: %2", is the same in both).
// `textIn(language, at)` is the text of the name numbered `at`.
template <typename TextIn>
void ExpectEveryNameInBothLanguages(std::size_t count, TextIn textIn) {
    for (std::size_t at = 0; at < count; ++at) {
        const std::string_view german = textIn(Language::German, at);
        const std::string_view english = textIn(Language::English, at);
        SCOPED_TRACE("text " + std::to_string(at) + ": " + std::string(german));
        EXPECT_FALSE(german.empty());
        EXPECT_FALSE(english.empty());
        EXPECT_EQ(Placeholders(english), Placeholders(german));
        const bool words = std::any_of(german.begin(), german.end(),
                                       [](unsigned char c) { return std::isalpha(c) != 0; });
        if (words) {
            EXPECT_NE(english, german);
        }
    }
}

}  // namespace velloran::test
