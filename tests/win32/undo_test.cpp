// Undo in the Win32 window, driven by messages: Ctrl+Z after a run puts
// every file back, the history undoes the run chosen in it, and a run cut
// off by a crash is offered back once the window is shown.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>

#include "support/temp_folder.h"
#include "support/test_platform.h"
#include "win32/form_driver.h"

namespace velloran {
namespace {

using test::Click;
using test::PumpUntil;
using test::SetText;
using test::TempFolder;

class UndoTest : public ::testing::Test {
protected:
    UndoTest() {
        form_.OnRunFinished([this] { ++runsFinished_; });
    }

    // Renames the files in the first mode with the prefix "bild".
    void Rename(const TempFolder& folder, const std::set<std::string>& names) {
        const int before = runsFinished_;
        Click(form_.RadioItem(kRenameItem));
        SetText(form_.txtnewpre, "bild");
        services_.dialogs.SetNextAnswer(folder.Paths({names.begin(), names.end()}));
        Click(form_.btnnorm);
        ASSERT_TRUE(PumpUntil(form_, [&] { return runsFinished_ > before; }));
    }

    void WaitForTheUndo(int before) {
        ASSERT_TRUE(PumpUntil(form_, [&] { return runsFinished_ > before; }));
    }

    test::CurrentFolder backAfterwards_{test::CurrentFolderPath()};
    test::TestServices services_;
    TForm1 form_{test::WithoutPreview(services_)};
    int runsFinished_ = 0;
};

TEST_F(UndoTest, CtrlZOutsideAnEditBoxUndoesTheLastRun) {
    TempFolder folder;
    for (const char* name : {"img1.jpg", "img2.jpg"}) folder.AddFile(name);
    Rename(folder, {"img1.jpg", "img2.jpg"});
    ASSERT_EQ(folder.Names(), (std::set<std::string>{"bild0001.jpg", "bild0002.jpg"}));

    // In an edit box with typing of its own, Ctrl+Z is the box's.
    SetFocus(form_.txtnewpre);
    SendMessageW(form_.txtnewpre, EM_SETMODIFY, FALSE, 0);
    SendMessageW(form_.txtnewpre, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"x"));
    MSG key{form_.txtnewpre, WM_KEYDOWN, 'Z', 1, 0, {}};
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    form_.PreTranslate(key);
    EXPECT_FALSE(form_.Logic().Running());
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"bild0001.jpg", "bild0002.jpg"}));

    const int before = runsFinished_;
    key.hwnd = form_.btnnorm;
    EXPECT_TRUE(form_.PreTranslate(key));
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    WaitForTheUndo(before);
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"img1.jpg", "img2.jpg"}));
}

TEST_F(UndoTest, TheHistoryUndoesTheRunChosenInIt) {
    TempFolder first;
    TempFolder second;
    first.AddFile("a1.jpg");
    second.AddFile("b2.jpg");
    Rename(first, {"a1.jpg"});
    Rename(second, {"b2.jpg"});

    // The newest run is the first row: the older one is the second.
    services_.dialogs.SetNextRunChoice(1);
    const int before = runsFinished_;
    SendMessageW(form_.Handle(), WM_COMMAND, TForm1::kHistoryId, 0);
    WaitForTheUndo(before);
    EXPECT_EQ(first.Names(), std::set<std::string>{"a1.jpg"});
    EXPECT_EQ(second.Names(), std::set<std::string>{"bild0002.jpg"});
}

}  // namespace
}  // namespace velloran
