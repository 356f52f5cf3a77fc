// The preview in the Win32 window, driven by messages: a choice opens the
// preview with its rows and moves nothing, Enter renames exactly that plan,
// Escape moves nothing and gives the window back, the filter shows the
// refused file alone; the options toggled through the menu are kept across
// a restart.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "support/test_platform.h"
#include "win32/form_driver.h"
#include "win32/preview_dialog.h"
#include "window_logic/window_options.h"

namespace velloran {
namespace {

using test::Click;
using test::PaneText;
using test::PumpUntil;
using test::SetText;
using test::TempFolder;

// A key as the user types it into the focused control: through the
// program's message loop, with its dialog keys.
void PressKey(HWND control, WPARAM key) {
    PostMessageW(control, WM_KEYDOWN, key, 1);
    PostMessageW(control, WM_KEYUP, key, 1 | (1u << 30) | (1u << 31));
}

std::string Cell(HWND list, int row, int column) {
    wchar_t text[512] = {};
    ListView_GetItemText(list, row, column, text, 512);
    return os::Wtf8FromWide(text);
}

class PreviewTest : public ::testing::Test {
protected:
    PreviewTest() {
        form_.OnRunFinished([this] { ++runsFinished_; });
    }

    // Chooses the files in the first mode with the prefix "bild" and waits
    // for the preview.
    void ChooseAndWaitForThePreview(const TempFolder& folder,
                                    const std::vector<std::string>& names) {
        Click(test::RadioItem(form_, kRenameItem));
        SetText(form_.txtnewpre, "bild");
        services_.dialogs.SetNextAnswer(folder.Paths(names));
        Click(form_.btnnorm);
        ASSERT_TRUE(PumpUntil(form_, [&] { return form_.Logic().Preview() != nullptr; }));
        ASSERT_NE(form_.Preview(), nullptr);
        ASSERT_TRUE(IsWindowVisible(form_.Preview()->Handle()));
    }

    test::CurrentFolder backAfterwards_{test::CurrentFolderPath()};
    test::TestServices services_;
    TForm1 form_{services_};
    int runsFinished_ = 0;
};

TEST_F(PreviewTest, AChoiceIsShownFirstAndEnterRenamesExactlyThatPlan) {
    TempFolder folder;
    for (const char* name : {"img1.jpg", "img2.jpg", "foto2.jpg"}) folder.AddFile(name);
    ChooseAndWaitForThePreview(folder, {"img1.jpg", "foto2.jpg", "img2.jpg"});

    PreviewDialog& preview = *form_.Preview();
    EXPECT_EQ(TextOf(test::PreviewCounts(preview)), "3 Dateien: 2 werden umbenannt, 1 abgelehnt.");
    EXPECT_EQ(ListView_GetItemCount(test::PreviewList(preview)), 3);
    // The row's number, then its old and new name and what becomes of it.
    EXPECT_EQ(Cell(test::PreviewList(preview), 1, 1), "foto2.jpg");
    EXPECT_EQ(Cell(test::PreviewList(preview), 1, 2), "bild0002.jpg");
    EXPECT_EQ(Cell(test::PreviewList(preview), 2, 3),
              "abgelehnt: eine frühere Datei bekommt diesen Namen");
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"img1.jpg", "img2.jpg", "foto2.jpg"}));
    EXPECT_EQ(TextOf(form_.Memo1), "");

    // The window takes no input meanwhile: its start button opens no dialog,
    // and its options are greyed.
    services_.dialogs.SetNextAnswer(std::nullopt);
    PostMessageW(form_.btnnorm, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    PostMessageW(form_.btnnorm, WM_LBUTTONUP, 0, 0);
    PumpUntil(
        form_, [] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(services_.dialogs.PendingAnswers(), 1) << "no dialog opened";
    services_.dialogs.ClearAnswers();
    EXPECT_NE(GetMenuState(test::MenuBar(form_), 0, MF_BYPOSITION) & MF_GRAYED, 0u);

    // The filter: the refused file alone.
    Click(test::OnlyProblems(preview));
    EXPECT_EQ(ListView_GetItemCount(test::PreviewList(preview)), 1);
    EXPECT_EQ(Cell(test::PreviewList(preview), 0, 1), "img2.jpg");
    Click(test::OnlyProblems(preview));
    EXPECT_EQ(ListView_GetItemCount(test::PreviewList(preview)), 3);

    // A file that turns up after the preview is not renamed: the run carries
    // out the plan shown.
    folder.AddFile("img3.jpg");
    const int planned = runsFinished_;  // making the plan is a run of its own
    SetFocus(test::PreviewList(preview));
    PressKey(test::PreviewList(preview), VK_RETURN);
    ASSERT_TRUE(PumpUntil(form_, [&] { return runsFinished_ == planned + 1; }));
    EXPECT_FALSE(IsWindowVisible(preview.Handle()));
    EXPECT_EQ(folder.Names(),
              (std::set<std::string>{"bild0001.jpg", "bild0002.jpg", "img2.jpg", "img3.jpg"}));
    EXPECT_EQ(folder.Content("bild0002.jpg"), "foto2.jpg");
    EXPECT_NE(PaneText(form_.Memo1).find("Fertig: 2 Dateien umbenannt, 1 nicht umbenannt."),
              std::string::npos)
        << PaneText(form_.Memo1);
    EXPECT_EQ(GetMenuState(test::MenuBar(form_), 0, MF_BYPOSITION) & MF_GRAYED, 0u);
}

TEST_F(PreviewTest, EscapeMovesNothingAndGivesTheWindowBack) {
    TempFolder folder;
    folder.AddFile("img1.jpg");
    ChooseAndWaitForThePreview(folder, {"img1.jpg"});

    const int planned = runsFinished_;  // making the plan is a run of its own
    PressKey(test::PreviewList(*form_.Preview()), VK_ESCAPE);
    ASSERT_TRUE(PumpUntil(form_, [&] { return form_.Logic().Preview() == nullptr; }));

    EXPECT_FALSE(IsWindowVisible(form_.Preview()->Handle()));
    EXPECT_EQ(folder.Names(), std::set<std::string>{"img1.jpg"});
    EXPECT_EQ(TextOf(form_.Memo1), "");
    EXPECT_EQ(runsFinished_, planned) << "no run started";
    services_.dialogs.SetNextAnswer(std::nullopt);
    Click(form_.btnnorm);
    EXPECT_EQ(services_.dialogs.PendingAnswers(), 0) << "the window takes input again";

    // The close button answers as Escape does.
    ChooseAndWaitForThePreview(folder, {"img1.jpg"});
    SendMessageW(form_.Preview()->Handle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(form_.Logic().Preview(), nullptr);
    EXPECT_EQ(folder.Names(), std::set<std::string>{"img1.jpg"});
}

// The undo's preview carries its plan out with "Rückgängig machen", as the
// Linux window does; each row shows its number in the run, the filter on or
// off, and a cell cut short shows whole where the pointer rests.
TEST_F(PreviewTest, TheUndosPreviewNamesItsButtonAndEveryRowItsNumber) {
    TempFolder folder;
    for (const char* name : {"img1.jpg", "img2.jpg", "foto2.jpg"}) folder.AddFile(name);
    ChooseAndWaitForThePreview(folder, {"img1.jpg", "foto2.jpg", "img2.jpg"});
    PreviewDialog& preview = *form_.Preview();
    EXPECT_EQ(TextOf(test::RenameButton(preview)), "&Umbenennen");
    EXPECT_EQ(Cell(test::PreviewList(preview), 1, 0), "2");
    Click(test::OnlyProblems(preview));
    ASSERT_EQ(ListView_GetItemCount(test::PreviewList(preview)), 1);
    EXPECT_EQ(Cell(test::PreviewList(preview), 0, 0), "3") << "its number in the run";

    // The pointer rests on the row: its cells whole.
    NMLVGETINFOTIPW tip{};
    wchar_t text[1024] = {};
    tip.hdr.hwndFrom = test::PreviewList(preview);
    tip.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(test::PreviewList(preview)));
    tip.hdr.code = LVN_GETINFOTIPW;
    tip.pszText = text;
    tip.cchTextMax = 1024;
    tip.iItem = 0;
    SendMessageW(preview.Handle(), WM_NOTIFY, tip.hdr.idFrom, reinterpret_cast<LPARAM>(&tip));
    EXPECT_NE(os::Wtf8FromWide(text).find("abgelehnt: eine frühere Datei bekommt diesen Namen"),
              std::string::npos)
        << os::Wtf8FromWide(text);
    Click(test::OnlyProblems(preview));

    const int planned = runsFinished_;
    PressKey(test::PreviewList(preview), VK_RETURN);
    ASSERT_TRUE(PumpUntil(form_, [&] { return runsFinished_ == planned + 1; }));
    SendMessageW(form_.Handle(), WM_COMMAND, test::MenuCommand(form_, UiText::UndoLast), 0);
    ASSERT_TRUE(PumpUntil(form_, [&] { return form_.Logic().Preview() != nullptr; }));
    EXPECT_EQ(TextOf(test::RenameButton(preview)), "&Rückgängig machen");
    PressKey(test::PreviewList(preview), VK_ESCAPE);
    ASSERT_TRUE(PumpUntil(form_, [&] { return form_.Logic().Preview() == nullptr; }));
}

TEST(PreviewOptions, AreToggledThroughTheMenuAndKeptAcrossARestart) {
    test::TestServices services;
    {
        TForm1 form(services);
        EXPECT_TRUE(test::OptionChecked(form, UiText::PreviewOption)) << "on at the first start";
        EXPECT_FALSE(test::OptionChecked(form, UiText::AllOrNothingOption));
        test::ChooseMenuEntry(form, UiText::PreviewOption);
        test::ChooseMenuEntry(form, UiText::AllOrNothingOption);
        EXPECT_FALSE(test::OptionChecked(form, UiText::PreviewOption));
        EXPECT_TRUE(test::OptionChecked(form, UiText::AllOrNothingOption));
        EXPECT_EQ(form.Logic().Options(), (WindowOptions{.preview = false, .allOrNothing = true}));
    }
    TForm1 form(services);
    EXPECT_FALSE(test::OptionChecked(form, UiText::PreviewOption));
    EXPECT_TRUE(test::OptionChecked(form, UiText::AllOrNothingOption));
    EXPECT_EQ(form.Logic().Options(), (WindowOptions{.preview = false, .allOrNothing = true}));
    EXPECT_EQ(services.settings.Value(kPreviewSetting), "false");
}

// The cache's option that sorts restored files into the game's folders: an
// item of the options menu, off at the first start, kept like the others.
TEST(PreviewOptions, TheGameFoldersItemIsToggledThroughTheMenuAndKeptAcrossARestart) {
    test::TestServices services;
    {
        TForm1 form(services);
        EXPECT_FALSE(test::OptionChecked(form, UiText::GameFoldersOption))
            << "off at the first start";
        test::ChooseMenuEntry(form, UiText::GameFoldersOption);
        EXPECT_TRUE(test::OptionChecked(form, UiText::GameFoldersOption));
        EXPECT_TRUE(form.Logic().Options().gameFolders);
    }
    TForm1 form(services);
    EXPECT_TRUE(test::OptionChecked(form, UiText::GameFoldersOption));
    EXPECT_TRUE(form.Logic().Options().gameFolders);
    EXPECT_EQ(services.settings.Value(kGameFoldersSetting), "true");
}

}  // namespace
}  // namespace velloran
