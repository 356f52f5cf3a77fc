#pragma once

#include "core/language.h"

// Every test program reads the texts in German, the program's own language,
// whatever the caller's locale (test_language.cpp); a test of English
// chooses it for its own run with a ChosenLanguage. The tests of the
// system's language run with VELLORAN_TEST_SYSTEM_LANGUAGE set to the
// language they expect ("German", "English"): there the system chooses.
namespace velloran::test {

inline constexpr char kSystemLanguageVariable[] = "VELLORAN_TEST_SYSTEM_LANGUAGE";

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

}  // namespace velloran::test
