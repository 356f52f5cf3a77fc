#include <gtest/gtest.h>
#include <windows.h>

#include "core/os/windows/wide_text.h"
#include "support/temp_folder.h"
#include "win32/application.h"

// COM for the file dialog and the common controls, as the program has them;
// the runs' journals in a state folder of the tests' own (%LOCALAPPDATA%),
// never the user's, so that no run of another test is offered back.
int main(int argc, char** argv) {
    const velloran::Application application;
    const velloran::test::TempFolder stateFolder;
    SetEnvironmentVariableW(L"LOCALAPPDATA",
                            velloran::os::WideFromWtf8(stateFolder.Path())->c_str());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
