// A run that lasts, in the Win32 window: the progress dialog after its
// delay with "Abbrechen", the window's controls deaf meanwhile, and the
// window's end during a run. The renames wait at a gate, so the test
// decides how long the run lasts.
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <oleacc.h>
// clang-format on

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

#include "support/gated_file_system.h"
#include "support/long_runs.h"
#include "core/os/windows/wide_text.h"
#include "support/temp_folder.h"
#include "support/test_platform.h"
#include "win32/form_driver.h"
#include "win32/main_form.h"
#include "win32/progress_dialog.h"

namespace velloran {
namespace {

using namespace std::chrono_literals;
using test::Click;
using test::PaneText;
using test::PumpUntil;
using test::TempFolder;

// How many of the images a minimum length of 6 gave ("img000003.jpg").
std::size_t Padded(const TempFolder& folder) {
    std::size_t count = 0;
    for (const std::string& name : folder.Names()) count += name.size() == 13 ? 1 : 0;
    return count;
}

class LongRunTest : public ::testing::Test {
protected:
    LongRunTest() {
        services_.run.fileSystem = &gate_;
        services_.run.progressDelay = 0ms;
        form_.OnRunFinished([this] { ++runsFinished_; });
    }
    void TearDown() override { gate_.Release(); }

    // img1.jpg ... img6.jpg to a minimum length of 6; the run waits at the
    // gate with three renames done, its progress dialog shown.
    void StartRenamingImages() {
        Click(test::RadioItem(form_, kRenameItem));
        SetWindowTextW(form_.txtnullen, L"6");
        services_.dialogs.SetNextAnswer(test::AddImages(folder_, 6));
        Click(form_.btnnorm);
        ASSERT_TRUE(PumpUntil(form_, [&] {
            return gate_.Paused() && form_.Progress() != nullptr &&
                   IsWindowVisible(form_.Progress()->Handle());
        }));
    }

    test::CurrentFolder backAfterwards_{test::CurrentFolderPath()};
    TempFolder folder_;
    test::GatedFileSystem gate_{4};
    test::TestServices services_;
    TForm1 form_{test::WithoutPreview(services_)};
    int runsFinished_ = 0;
};

TEST_F(LongRunTest, AbbrechenStopsTheRunAtTheNextSafePoint) {
    StartRenamingImages();
    const ProgressDialog& progress = *form_.Progress();
    EXPECT_EQ(TextOf(progress.Handle()), "Dateien umbenennen");
    EXPECT_EQ(TextOf(test::CancelButton(progress)), "Abbrechen");
    ASSERT_TRUE(PumpUntil(form_, [&] {
        return TextOf(test::ProgressText(progress)) == "3 von 6 Dateien";
    })) << TextOf(test::ProgressText(progress));
    EXPECT_EQ(SendMessageW(test::ProgressBar(progress), PBM_GETPOS, 0, 0), 500);
    // A screen reader hears the bar by its name, and its value.
    const test::Heard bar = test::HeardOf(test::ProgressBar(progress));
    EXPECT_EQ(bar.name, "Fortschritt");
    EXPECT_EQ(bar.value, "50 %");

    Click(test::CancelButton(progress));
    EXPECT_FALSE(IsWindowEnabled(test::CancelButton(progress))) << "once is enough";
    gate_.Release();
    ASSERT_TRUE(PumpUntil(form_, [&] { return runsFinished_ == 1; }));
    EXPECT_FALSE(IsWindowVisible(progress.Handle()));
    EXPECT_EQ(Padded(folder_), 4u) << "the rename at the gate was carried out";
    const std::string pane = PaneText(form_.Memo1);
    EXPECT_NE(pane.find("Abgebrochen: 4 Dateien umbenannt, 0 nicht umbenannt; 2 von 6 Dateien "
                        "blieben unbearbeitet."),
              std::string::npos)
        << pane;
}

// Escape in the dialog and its close button cancel as the button does.
TEST_F(LongRunTest, EscapeInTheProgressDialogCancels) {
    StartRenamingImages();
    const HWND dialog = form_.Progress()->Handle();
    MSG escape{dialog, WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
    EXPECT_TRUE(form_.PreTranslate(escape));
    EXPECT_TRUE(form_.Logic().Runner().CancelRequested());
}

// A mouse click on the start button, through the message loop.
void ClickThroughTheLoop(TForm1& form, HWND button) {
    for (const UINT input : {WM_LBUTTONDOWN, WM_LBUTTONUP}) {
        MSG message{button,           input, input == WM_LBUTTONDOWN ? MK_LBUTTON : 0u,
                    MAKELPARAM(5, 5), 0,     {}};
        if (form.PreTranslate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

TEST_F(LongRunTest, TheWindowsControlsTakeNoInputDuringARun) {
    StartRenamingImages();
    services_.dialogs.SetNextAnswer(std::nullopt);
    ClickThroughTheLoop(form_, form_.btnnorm);
    EXPECT_EQ(services_.dialogs.PendingAnswers(), 1) << "no dialog opened during the run";
    gate_.Release();
    ASSERT_TRUE(PumpUntil(form_, [&] { return runsFinished_ == 1; }));
    ClickThroughTheLoop(form_, form_.btnnorm);
    EXPECT_EQ(services_.dialogs.PendingAnswers(), 0) << "after the run, the window takes input";
}

// Closing the window asks nothing: the run stops at its next safe point,
// and the window goes once the core has stopped.
TEST_F(LongRunTest, ClosingTheWindowDuringARunCancelsItAndWaits) {
    StartRenamingImages();
    gate_.Release();
    SendMessageW(form_.Handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(form_.Handle()));
    EXPECT_FALSE(form_.Logic().Running());
    EXPECT_GE(Padded(folder_), 4u);
    EXPECT_LT(Padded(folder_), 6u) << "stopped at a safe point";
}

}  // namespace
}  // namespace velloran
