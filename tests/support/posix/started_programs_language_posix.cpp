/*
 * Sets LANGUAGE to German in the environment that started programs inherit.
 */
#include <cstdlib>

#include "support/test_language.h"

namespace velloran::test {

void GermanForStartedPrograms() {
    setenv("LANGUAGE", "de", 1);
}

}  // namespace velloran::test
