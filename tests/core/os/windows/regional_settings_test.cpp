#include "core/os/regional_settings.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace velloran::os {
namespace {

std::string UserSetting(LCTYPE setting) {
    char value[8] = {};
    GetLocaleInfoA(LOCALE_USER_DEFAULT, setting, value, sizeof value);
    return value;
}

bool SetUserSetting(LCTYPE setting, const std::string& value) {
    return SetLocaleInfoA(LOCALE_USER_DEFAULT, setting, value.c_str()) != 0;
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
    std::string saved_;
};

// The separators come from the user's regional settings, read at each call.
TEST(DecimalSeparator, FollowsTheRegionalSettings) {
    const SavedSetting saved(LOCALE_SDECIMAL);
    for (const std::string separator : {",", "."}) {
        ASSERT_TRUE(SetUserSetting(LOCALE_SDECIMAL, separator));
        EXPECT_EQ(DecimalSeparator(), separator);
    }
}

TEST(ThousandsSeparator, FollowsTheRegionalSettings) {
    const SavedSetting saved(LOCALE_STHOUSAND);
    for (const std::string separator : {".", ",", "'"}) {
        ASSERT_TRUE(SetUserSetting(LOCALE_STHOUSAND, separator));
        EXPECT_EQ(ThousandsSeparator(), separator);
    }
}

}  // namespace
}  // namespace velloran::os
