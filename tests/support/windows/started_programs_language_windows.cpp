#include "support/test_language.h"

namespace velloran::test {

// Under Wine a program's user language comes from the Unix locale it was
// started in, which a variable set here does not reach: the tests that
// start programs get German from their own locale (tests/cli/CMakeLists.txt).
void GermanForStartedPrograms() {}

}  // namespace velloran::test
