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

}  // namespace velloran::os
