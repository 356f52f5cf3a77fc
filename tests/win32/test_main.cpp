#include <gtest/gtest.h>

#include "win32/application.h"

// COM for the file dialog and the common controls, as the program has them.
int main(int argc, char** argv) {
    const velloran::Application application;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
