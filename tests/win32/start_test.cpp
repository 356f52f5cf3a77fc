// The Win32 window started as "Senden an" or a command line starts it: a
// mode given at the start checks its radio item and shows its box, and once
// the window is shown, the preview of the given folder's files comes up.
// clang-format off
#include <windows.h>
// clang-format on

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/temp_folder.h"
#include "support/test_platform.h"
#include "win32/form_driver.h"
#include "win32/preview_dialog.h"
#include "win32/test_services.h"
#include "window_logic/start_arguments.h"

namespace velloran {
namespace {

using test::PumpUntil;
using test::TempFolder;

TEST(StartOnWindows, AGivenModeIsCheckedAndThePreviewOfTheGivenFolderShows) {
    const test::CurrentFolder backAfterwards(test::CurrentFolderPath());
    TempFolder folder;
    for (const char* name : {"Übung1.jpg", "Übung2.jpg"}) folder.AddFile(name);
    test::TestServices services;
    TForm1 form(services);

    form.Logic().StartWith(ReadStartArguments({"--mode", "renumber", folder.Path()}));
    EXPECT_EQ(SendMessageW(test::RadioItem(form, kRenumberItem), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(test::RadioItem(form, kRenameItem), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(form.Logic().Preview(), nullptr) << "not before the window is shown";

    ShowWindow(form.Handle(), SW_SHOWNORMAL);
    ASSERT_TRUE(PumpUntil(form, [&] { return form.Logic().Preview() != nullptr; }));
    ASSERT_NE(form.Preview(), nullptr);
    EXPECT_TRUE(IsWindowVisible(form.grpnewnumber));
    EXPECT_FALSE(IsWindowVisible(form.grpnorm));
    EXPECT_EQ(form.Logic().Preview()->RowCount(), 2u);
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"Übung1.jpg", "Übung2.jpg"}));
}

}  // namespace
}  // namespace velloran
