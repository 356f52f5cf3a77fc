#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/language.h"

// Every test program reads the texts in German, the program's own language,
// whatever the caller's locale (test_language.cpp); a test of English
// chooses it for its own run with a ChosenLanguage. The tests of the
// system's language run with VELLORAN_TEST_SYSTEM_LANGUAGE set to the
// language they expect ("German", "English"): there the system chooses.
namespace velloran::test {

inline constexpr char kSystemLanguageVariable[] = "VELLORAN_TEST_SYSTEM_LANGUAGE";

// Makes the programs this process starts from now on speak German, whatever
// the caller's locale: on Linux by LANGUAGE, which decides before the other
// variables. CMake picks the implementation (posix/, windows/).
void GermanForStartedPrograms();

// The language for as long as it lives; the one before it afterwards.
class ChosenLanguage {
public:
    explicit ChosenLanguage(Language language) : before_(UserLanguage()) {
        ChooseLanguage(language);
    }
    ~ChosenLanguage() { ChooseLanguage(before_); }
    ChosenLanguage(const ChosenLanguage&) = delete;
    ChosenLanguage& operator=(const ChosenLanguage&) = delete;

private:
    Language before_;
};

// The "%1", "%2"... of a text, in their order of number: a text and its
// twin in another language take the same parts.
inline std::vector<std::string> Placeholders(std::string_view text) {
    std::vector<std::string> found;
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] == '%' && text[at + 1] >= '1' && text[at + 1] <= '9') {
            found.emplace_back(text.substr(at, 2));
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace velloran::test
