#include <windows.h>

#include "core/os/regional_settings.h"

namespace velloran::os {

std::string DecimalSeparator() {
    char separator[8] = {};
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator) <= 1) {
        return ".";
    }
    return separator;
}

// Read as UTF-16 and written as UTF-8: the separator goes into the window's
// texts, not into file names (a French no-break space is no ANSI character
// in every code page).
std::string ThousandsSeparator() {
    wchar_t wide[8] = {};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, wide, 8) <= 1) return ".";
    char separator[32] = {};
    if (WideCharToMultiByte(CP_UTF8, 0, wide, -1, separator, sizeof separator, nullptr, nullptr) <=
        1) {
        return ".";
    }
    return separator;
}

}  // namespace velloran::os
