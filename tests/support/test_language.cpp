#include "support/test_language.h"

#include <cstdlib>

// Compiled into every test program (tests/CMakeLists.txt): before any test
// reads a text, German is chosen, for the test program and for the
// programs it starts (velloran-cli, a shell running the README's examples),
// unless the test run is one of the system's language.
namespace {

const bool kGermanChosen = [] {
    if (std::getenv(velloran::test::kSystemLanguageVariable) != nullptr) return false;
    velloran::ChooseLanguage(velloran::Language::German);
    velloran::test::GermanForStartedPrograms();
    return true;
}();

}  // namespace
