#include "core/os/language.h"

#include <atomic>

#include "core/os/user_settings.h"

namespace velloran {

namespace {

constexpr int kNotRead = -1;
std::atomic<int> chosen{kNotRead};

}  // namespace

// A locale name is language[_territory][.charset][@modifier].
Language LanguageOfLocale(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    if (language == "de" || language == "C" || language == "POSIX" || language.empty()) {
        return Language::German;
    }
    return Language::English;
}

Language UserLanguage() {
    int language = chosen.load();
    if (language == kNotRead) {
        // Two threads that come here at once read the same system setting.
        int expected = kNotRead;
        chosen.compare_exchange_strong(expected, static_cast<int>(os::SystemLanguage()));
        language = chosen.load();
    }
    return static_cast<Language>(language);
}

void ChooseLanguage(Language language) {
    chosen.store(static_cast<int>(language));
}

}  // namespace velloran
