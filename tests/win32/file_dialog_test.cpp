// One run through the system's own file dialog, as a user confirms it: the
// dialog opens in the folder of the last choice with its file proposed, and
// "Öffnen" hands that file to the run.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>

#include "support/temp_folder.h"
#include "support/test_platform.h"
#include "win32/form_driver.h"
#include "win32/main_form.h"

namespace velloran {
namespace {

using test::Click;
using test::PumpUntil;
using test::TempFolder;

int confirmations = 0;

// Runs inside the dialog's own message loop: confirms the proposed name as
// the Enter key or "Öffnen" would.
void CALLBACK ConfirmTheDialog(HWND, UINT, UINT_PTR timer, DWORD) {
    const HWND dialog = test::ShownDialog();
    if (dialog == nullptr) return;
    KillTimer(nullptr, timer);
    ++confirmations;
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

TEST(SystemFileDialog, ConfirmsTheProposedFileOfTheLastChoiceForARun) {
    const test::CurrentFolder backAfterwards(test::CurrentFolderPath());
    TempFolder folder;
    folder.AddFile("img7.jpg");
    test::TestServices services;
    TForm1 form(test::WithoutPreview(services));
    int runsFinished = 0;
    form.OnRunFinished([&] { ++runsFinished; });
    Click(test::RadioItem(form, kRenameItem));

    // A first run, chosen through the seam, leaves the file as it is and
    // makes it the dialog's proposal.
    SetWindowTextW(form.txtnullen, L"1");
    services.dialogs.SetNextAnswer(folder.Paths({"img7.jpg"}));
    Click(form.btnnorm);
    ASSERT_TRUE(PumpUntil(form, [&] { return runsFinished == 1; }));
    ASSERT_EQ(folder.Names(), std::set<std::string>{"img7.jpg"});

    SetWindowTextW(form.txtnullen, L"3");
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, ConfirmTheDialog);
    Click(form.btnnorm);  // returns once the dialog has closed
    KillTimer(nullptr, timer);
    EXPECT_EQ(confirmations, 1);
    ASSERT_TRUE(PumpUntil(form, [&] { return runsFinished == 2; }));
    EXPECT_EQ(folder.Names(), std::set<std::string>{"img007.jpg"});
}

}  // namespace
}  // namespace velloran
