// Undo in the Win32 window, driven by messages: Ctrl+Z after a run puts
// every file back, the history undoes the run chosen in it, and a run cut
// off by a crash is offered back once the window is shown.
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
        Click(test::RadioItem(form_, kRenameItem));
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
    SendMessageW(form_.Handle(), WM_COMMAND, test::MenuCommand(form_, UiText::History), 0);
    WaitForTheUndo(before);
    EXPECT_EQ(first.Names(), std::set<std::string>{"a1.jpg"});
    EXPECT_EQ(second.Names(), std::set<std::string>{"bild0002.jpg"});
}

// What the history dialog showed, read from within its modal loop, and the
// key to answer it with.
struct HistoryShown {
    std::string title;
    std::vector<std::vector<std::string>> rows;
    WPARAM key = VK_ESCAPE;
    bool undoEnabled = false;
    int seen = 0;
};
HistoryShown shownHistory;

void CALLBACK ReadAndAnswerTheHistory(HWND, UINT, UINT_PTR timer, DWORD) {
    const HWND dialog = test::ShownDialog();
    if (dialog == nullptr) return;
    KillTimer(nullptr, timer);
    ++shownHistory.seen;
    shownHistory.title = TextOf(dialog);
    const HWND list = FindWindowExW(dialog, nullptr, WC_LISTVIEWW, nullptr);
    const int columns = Header_GetItemCount(ListView_GetHeader(list));
    shownHistory.rows.clear();
    for (int row = 0; row < ListView_GetItemCount(list); ++row) {
        std::vector<std::string> cells;
        for (int column = 0; column < columns; ++column) {
            wchar_t text[256] = {};
            ListView_GetItemText(list, row, column, text, 256);
            cells.push_back(os::Wtf8FromWide(text));
        }
        shownHistory.rows.push_back(cells);
    }
    shownHistory.undoEnabled = IsWindowEnabled(GetDlgItem(dialog, IDOK)) != FALSE;
    // As a user types it into the list: through the dialog's own loop.
    SetFocus(list);
    PostMessageW(list, WM_KEYDOWN, shownHistory.key, 1);
    PostMessageW(list, WM_KEYUP, shownHistory.key, 1 | (1u << 30) | (1u << 31));
}

// The history is a table of every run, an undone one too, titled as its
// menu entry; Escape closes it, Enter undoes the run chosen at first (the
// newest that can still be undone).
TEST_F(UndoTest, TheHistoryIsATableOfEveryRunThatEscapeCloses) {
    TempFolder first;
    TempFolder second;
    first.AddFile("a1.jpg");
    second.AddFile("b2.jpg");
    Rename(first, {"a1.jpg"});
    Rename(second, {"b2.jpg"});
    int before = runsFinished_;
    SendMessageW(form_.Handle(), WM_COMMAND, test::MenuCommand(form_, UiText::UndoLast), 0);
    WaitForTheUndo(before);
    ASSERT_EQ(second.Names(), std::set<std::string>{"b2.jpg"});

    shownHistory = {};
    UINT_PTR timer = SetTimer(nullptr, 0, 100, ReadAndAnswerTheHistory);
    // Returns once the history has closed.
    SendMessageW(form_.Handle(), WM_COMMAND, test::MenuCommand(form_, UiText::History), 0);
    KillTimer(nullptr, timer);
    ASSERT_EQ(shownHistory.seen, 1);
    EXPECT_EQ(shownHistory.title, "Verlauf der Läufe");
    // The runs of the test program so far, the newest (undone) first.
    ASSERT_GE(shownHistory.rows.size(), 2u) << "the undone run is listed too";
    EXPECT_EQ(shownHistory.rows[0].size(), 6u);
    EXPECT_EQ(shownHistory.rows[0].back(), "rückgängig gemacht");
    EXPECT_TRUE(shownHistory.undoEnabled) << "the older run is chosen";
    EXPECT_FALSE(form_.Logic().Running());
    EXPECT_EQ(first.Names(), std::set<std::string>{"bild0001.jpg"});

    shownHistory = {};
    shownHistory.key = VK_RETURN;
    before = runsFinished_;
    timer = SetTimer(nullptr, 0, 100, ReadAndAnswerTheHistory);
    SendMessageW(form_.Handle(), WM_COMMAND, test::MenuCommand(form_, UiText::History), 0);
    KillTimer(nullptr, timer);
    WaitForTheUndo(before);
    EXPECT_EQ(first.Names(), std::set<std::string>{"a1.jpg"});
}

}  // namespace
}  // namespace velloran
