#include <windows.h>

#include "core/os/regional_settings.h"
#include "core/os/windows/wide_text.h"

namespace velloran::os {

std::string DecimalSeparator() {
    wchar_t separator[8] = {};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) <= 1) return ".";
    return Wtf8FromWide(separator);
}

}  // namespace velloran::os
