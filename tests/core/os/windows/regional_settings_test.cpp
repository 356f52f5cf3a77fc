#include "core/os/regional_settings.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <utility>

namespace velloran::os {
namespace {

std::wstring UserDecimalSeparator() {
    wchar_t separator[8] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    return separator;
}

bool SetUserDecimalSeparator(const std::wstring& separator) {
    return SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator.c_str()) != 0;
}

// Puts the user's separator back however the test ends.
class SavedDecimalSeparator {
public:
    SavedDecimalSeparator() : saved_(UserDecimalSeparator()) {}
    ~SavedDecimalSeparator() { EXPECT_TRUE(SetUserDecimalSeparator(saved_)); }
    SavedDecimalSeparator(const SavedDecimalSeparator&) = delete;
    SavedDecimalSeparator& operator=(const SavedDecimalSeparator&) = delete;

private:
    std::wstring saved_;
};

// The separator comes from the user's regional settings, read at each call,
// in WTF-8 as every text of the program: the Arabic decimal separator too.
TEST(DecimalSeparator, FollowsTheRegionalSettings) {
    const SavedDecimalSeparator saved;
    for (const auto& [wide, bytes] :
         {std::pair<std::wstring, std::string>{L",", ","}, {L".", "."}, {L"\u066B", "\xD9\xAB"}}) {
        ASSERT_TRUE(SetUserDecimalSeparator(wide));
        EXPECT_EQ(DecimalSeparator(), bytes);
    }
}

}  // namespace
}  // namespace velloran::os
