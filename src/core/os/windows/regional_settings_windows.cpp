#include <time.h>
#include <windows.h>

#include "core/os/user_settings.h"
#include "core/os/windows/wide_text.h"

namespace velloran::os {

std::string DecimalSeparator() {
    wchar_t separator[8] = {};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) <= 1) return ".";
    return Wtf8FromWide(separator);
}

// Read as UTF-16 and written as UTF-8: the separator goes into the window's
// texts, not into file names (a French no-break space is no ANSI character
// in every code page).
std::string ThousandsSeparator() {
    wchar_t separator[8] = {};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, separator, 8) <= 1) return ".";
    return Wtf8FromWide(separator);
}

std::optional<LocalTime> ToLocalTime(std::int64_t secondsSinceEpoch) {
    const auto moment = static_cast<__time64_t>(secondsSinceEpoch);
    tm local{};
    if (_localtime64_s(&local, &moment) != 0) return std::nullopt;
    return LocalTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour,        local.tm_min,     local.tm_sec};
}

Language SystemLanguage() {
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_GERMAN ? Language::German
                                                                    : Language::English;
}

}  // namespace velloran::os
