#include "core/os/regional_settings.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace velloran::os {
namespace {

std::string UserDecimalSeparator() {
    char separator[8] = {};
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator);
    return separator;
}

bool SetUserDecimalSeparator(const std::string& separator) {
    return SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator.c_str()) != 0;
}

// Puts the user's separator back however the test ends.
class SavedDecimalSeparator {
public:
    SavedDecimalSeparator() : saved_(UserDecimalSeparator()) {}
    ~SavedDecimalSeparator() { EXPECT_TRUE(SetUserDecimalSeparator(saved_)); }
    SavedDecimalSeparator(const SavedDecimalSeparator&) = delete;
    SavedDecimalSeparator& operator=(const SavedDecimalSeparator&) = delete;

private:
    std::string saved_;
};

// The separator comes from the user's regional settings, read at each call.
TEST(DecimalSeparator, FollowsTheRegionalSettings) {
    const SavedDecimalSeparator saved;
    for (const std::string separator : {",", "."}) {
        ASSERT_TRUE(SetUserDecimalSeparator(separator));
        EXPECT_EQ(DecimalSeparator(), separator);
    }
}

}  // namespace
}  // namespace velloran::os
