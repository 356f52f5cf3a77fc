#include "core/os/user_settings.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <initializer_list>
#include <string>
#include <utility>

namespace velloran::os {
namespace {

std::wstring UserSetting(LCTYPE setting) {
    wchar_t value[8] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, setting, value, 8);
    return value;
}

bool SetUserSetting(LCTYPE setting, const std::wstring& value) {
    return SetLocaleInfoW(LOCALE_USER_DEFAULT, setting, value.c_str()) != 0;
}

// Puts the user's setting back however the test ends.
class SavedSetting {
public:
    explicit SavedSetting(LCTYPE setting) : setting_(setting), saved_(UserSetting(setting)) {}
    ~SavedSetting() { EXPECT_TRUE(SetUserSetting(setting_, saved_)); }
    SavedSetting(const SavedSetting&) = delete;
    SavedSetting& operator=(const SavedSetting&) = delete;

private:
    LCTYPE setting_;
    std::wstring saved_;
};

using Separators = std::initializer_list<std::pair<std::wstring, std::string>>;

// The separators come from the user's regional settings, read at each call,
// in WTF-8 as every text of the program: the Arabic ones too.
TEST(DecimalSeparator, FollowsTheRegionalSettings) {
    const SavedSetting saved(LOCALE_SDECIMAL);
    for (const auto& [wide, bytes] : Separators{{L",", ","}, {L".", "."}, {L"\u066B", "\xD9\xAB"}}) {
        ASSERT_TRUE(SetUserSetting(LOCALE_SDECIMAL, wide));
        EXPECT_EQ(DecimalSeparator(), bytes);
    }
}

TEST(ThousandsSeparator, FollowsTheRegionalSettings) {
    const SavedSetting saved(LOCALE_STHOUSAND);
    for (const auto& [wide, bytes] :
         Separators{{L".", "."}, {L",", ","}, {L"'", "'"}, {L"\u066C", "\xD9\xAC"}}) {
        ASSERT_TRUE(SetUserSetting(LOCALE_STHOUSAND, wide));
        EXPECT_EQ(ThousandsSeparator(), bytes);
    }
}

}  // namespace
}  // namespace velloran::os
