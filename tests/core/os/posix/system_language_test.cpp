/*
 * Checks which language os::SystemLanguage picks from four environment variables. For each row of
 * a table a guard clears them, the loop sets the row's values, and the guard's destructor restores
 * what the process had before. The guard's name array also fixes the order of the table's columns.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "core/os/user_settings.h"

namespace velloran {
namespace {

// The variables gettext reads, put back as they were after each case.
class LocaleVariables {
public:
    LocaleVariables() {
        for (std::size_t i = 0; i < kCount; ++i) {
            const char* value = getenv(kNames[i]);
            // Copied before unsetenv, as getenv's pointer need not survive a change to the
            // environment. A variable set to "" is saved as set, so it comes back empty rather
            // than unset.
            if (value != nullptr) saved_[i] = value;
            unsetenv(kNames[i]);
        }
    }
    ~LocaleVariables() {
        for (std::size_t i = 0; i < kCount; ++i) {
            if (saved_[i]) {
                setenv(kNames[i], saved_[i]->c_str(), 1);
            } else {
                // It was unset before, so a value the case gave it must not stay for later tests.
                unsetenv(kNames[i]);
            }
        }
    }
    LocaleVariables(const LocaleVariables&) = delete;
    LocaleVariables& operator=(const LocaleVariables&) = delete;

    static constexpr std::size_t kCount = 4;
    static constexpr const char* kNames[kCount] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

private:
    std::optional<std::string> saved_[kCount];
};

// The first variable set decides, in gettext's order; an empty one counts
// as unset; LANGUAGE's first entry counts, in the C locale too.
TEST(SystemLanguage, TheFirstOfLanguageLcAllLcMessagesAndLangThatIsSetDecides) {
    const struct {
        const char* values[LocaleVariables::kCount];  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        Language language;
    } cases[] = {
        {{nullptr, nullptr, nullptr, nullptr}, Language::German},
        {{nullptr, nullptr, nullptr, "en_US.UTF-8"}, Language::English},
        {{nullptr, nullptr, nullptr, "de_AT.UTF-8"}, Language::German},
        {{nullptr, nullptr, nullptr, "C.UTF-8"}, Language::German},
        {{nullptr, nullptr, "en_GB.UTF-8", "de_DE.UTF-8"}, Language::English},
        {{nullptr, "de_DE.UTF-8", "en_GB.UTF-8", "en_US.UTF-8"}, Language::German},
        {{"en:de", nullptr, nullptr, "de_DE.UTF-8"}, Language::English},
        {{"de_CH:en", "en_US.UTF-8", nullptr, nullptr}, Language::German},
        {{"", "", nullptr, "en_US.UTF-8"}, Language::English},
        {{"fr", "C", nullptr, nullptr}, Language::English},
    };
    for (const auto& c : cases) {
        // Made anew for each row: values of the row before, or of the shell that started the
        // tests, cannot decide this one.
        const LocaleVariables variables;
        std::string shown;
        for (std::size_t i = 0; i < LocaleVariables::kCount; ++i) {
            // A null leaves the variable unset, while "" is set as an empty value; the row with
            // two empty strings relies on that difference.
            if (c.values[i] == nullptr) continue;
            setenv(LocaleVariables::kNames[i], c.values[i], 1);
            shown += std::string(LocaleVariables::kNames[i]) + "=" + c.values[i] + " ";
        }
        EXPECT_EQ(os::SystemLanguage(), c.language) << shown;
    }
}

}  // namespace
}  // namespace velloran
