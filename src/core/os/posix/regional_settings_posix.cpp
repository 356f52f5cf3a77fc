#include <clocale>

#include "core/os/regional_settings.h"

namespace velloran::os {

namespace {

// One field of the numeric locale; fallback where it is empty.
std::string NumericField(char* lconv::*field, const char* fallback) {
    const lconv* conventions = std::localeconv();
    if (conventions == nullptr || conventions->*field == nullptr ||
        (conventions->*field)[0] == '\0') {
        return fallback;
    }
    return conventions->*field;
}

}  // namespace

std::string DecimalSeparator() {
    return NumericField(&lconv::decimal_point, ".");
}

std::string ThousandsSeparator() {
    return NumericField(&lconv::thousands_sep, ".");
}

}  // namespace velloran::os
