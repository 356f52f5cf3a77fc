#include <time.h>

#include <clocale>
#include <cstdlib>
#include <string_view>

#include "core/os/user_settings.h"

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

std::optional<LocalTime> ToLocalTime(std::int64_t secondsSinceEpoch) {
    const auto moment = static_cast<time_t>(secondsSinceEpoch);
    tm local{};
    if (localtime_r(&moment, &local) == nullptr) return std::nullopt;
    return LocalTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour,        local.tm_min,     local.tm_sec};
}

// LANGUAGE is a list of languages by preference ("de:en"); its first entry
// counts. Unlike gettext, LANGUAGE is heeded in the C locale too, so that
// LANGUAGE=en alone gives English.
Language SystemLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || value[0] == '\0') continue;
        const std::string_view setting(value);
        return LanguageOfLocale(setting.substr(0, setting.find(':')));
    }
    return Language::German;
}

}  // namespace velloran::os
