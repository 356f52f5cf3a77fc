/*
 * Cuts the name at its first separator and compares the rest exactly: "de_AT@euro" leaves "de",
 * German, while "deu" gives English.
 */
#include "core/language.h"

namespace velloran {

// A locale name is language[_territory][.charset][@modifier].
Language LanguageOfLocale(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    if (language == "de" || language == "C" || language == "POSIX" || language.empty()) {
        return Language::German;
    }
    return Language::English;
}

}  // namespace velloran
