#include <windows.h>

#include "core/os/regional_settings.h"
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

Language SystemLanguage() {
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_GERMAN ? Language::German
                                                                    : Language::English;
}

}  // namespace velloran::os
