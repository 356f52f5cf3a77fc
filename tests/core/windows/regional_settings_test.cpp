/*
 * Checks on Windows that DecimalSeparator follows the user's regional settings, by changing the
 * setting and asking again.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/file_system.h"

namespace velloran::platform {
namespace {

std::string UserDecimalSeparator() {
    char separator[8] = {};
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator);
    return separator;
}

bool SetUserDecimalSeparator(const std::string& separator) {
    // SetLocaleInfoA returns zero on failure.
    return SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator.c_str()) != 0;
}

// The separator comes from the user's regional settings, read at each call.
TEST(DecimalSeparator, FollowsTheRegionalSettings) {
    // The test changes the user's own setting, so the value found here is written back after the
    // loop.
    const std::string saved = UserDecimalSeparator();
    for (const std::string separator : {",", "."}) {
        ASSERT_TRUE(SetUserDecimalSeparator(separator));
        EXPECT_EQ(DecimalSeparator(), separator);
    }
    EXPECT_TRUE(SetUserDecimalSeparator(saved));
}

}  // namespace
}  // namespace velloran::platform
