#include "core/language.h"

#include <atomic>

#include "core/os/user_settings.h"

// The language in use, as core/language.h declares it: the system's unless
// one was chosen.
namespace velloran {

namespace {

constexpr int kNotRead = -1;
std::atomic<int> chosen{kNotRead};

}  // namespace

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
