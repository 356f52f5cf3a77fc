// The Win32 window: its controls, texts, places and tab order, the choice
// of mode, the error box, runs through the dialog seam, and drops.
#include "win32/main_form.h"

#include <gtest/gtest.h>
#include <oleacc.h>
#include <shlobj.h>
#include <windows.h>

#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_folder.h"
#include "support/test_language.h"
#include "support/test_platform.h"
#include "win32/dpi.h"
#include "win32/form_driver.h"
#include "win32/log_pane.h"
#include "window_logic/form_layout.h"
#include "window_logic/window_texts.h"

namespace velloran {
namespace {

using test::Click;
using test::PaneText;
using test::PumpUntil;
using test::SetText;
using test::TempFolder;

class MainFormTest : public ::testing::Test {
protected:
    MainFormTest() {
        form_.OnRunFinished([this] { ++runsFinished_; });
    }

    // Clicks the start button and handles messages until the run is over.
    void RunThrough(HWND button) {
        // The count is taken before the click, so a run that ends within the click is seen as
        // well. A failed ASSERT_TRUE leaves only this helper; the calling test goes on.
        const int before = runsFinished_;
        Click(button);
        ASSERT_TRUE(PumpUntil(form_, [&] { return runsFinished_ > before; }))
            << "the run did not end";
    }

    // Shown in the window, which itself stays hidden in the tests.
    static bool Visible(HWND control) {
        // IsWindowVisible would also ask the parents and so be false for every control of a hidden
        // window; the style bit tells the control's own state.
        return (GetWindowLongPtrW(control, GWL_STYLE) & WS_VISIBLE) != 0;
    }

    // A confirmed choice moves the process to the chosen files' folder.
    test::CurrentFolder backAfterwards_{test::CurrentFolderPath()};
    test::TestServices services_;
    TForm1 form_{test::WithoutPreview(services_)};
    int runsFinished_ = 0;
};

// Every control of the layout, by its name in the form.
std::vector<std::pair<const char*, HWND>> NamedControls(const TForm1& form) {
    // The names are the keys for FormControl() and for the parents in the layout. A control added
    // to the layout needs an entry here too, or the comparison of the sizes in the first test
    // fails.
    return {{"Memo1", form.Memo1},
            {"grpnorm", form.grpnorm},
            {"Label1", form.Label1},
            {"Label2", form.Label2},
            {"Label3", form.Label3},
            {"txtnewpre", form.txtnewpre},
            {"txtnullen", form.txtnullen},
            {"btnnorm", form.btnnorm},
            {"cblast2", form.cblast2},
            {"RadioGroup1", form.RadioGroup1},
            {"grput", form.grput},
            {"btnutchache", form.btnutchache},
            {"grpnewnumber", form.grpnewnumber},
            {"Label5", form.Label5},
            {"Label4", form.Label4},
            {"Label6", form.Label6},
            {"btnnummerize", form.btnnummerize},
            {"txtnullen2", form.txtnullen2},
            {"txtnewpre2", form.txtnewpre2},
            {"cblast", form.cblast}};
}

HWND ControlNamed(const std::vector<std::pair<const char*, HWND>>& controls,
                  std::string_view name) {
    for (const auto& [controlName, control] : controls) {
        // The string_view makes this a comparison of the texts, not of the pointers. An unknown
        // name ends in nullptr, which matches no control's real parent.
        if (controlName == name) return control;
    }
    return nullptr;
}

TEST_F(MainFormTest, OpensWithTheLayoutsControlsTextsAndPlacesAndNoModeShown) {
    EXPECT_EQ(TextOf(form_.Handle()), "Velloran Ostervane");
    const UINT dpi = DpiOf(form_.Handle());
    const auto controls = NamedControls(form_);
    ASSERT_EQ(controls.size(), FormControls().size());
    for (const auto& [name, control] : controls) {
        SCOPED_TRACE(name);
        const ControlLayout& layout = FormControl(name);
        EXPECT_EQ(TextOf(control), layout.text);
        const HWND parent = GetParent(control);
        if (layout.parent.empty()) {
            EXPECT_EQ(GetParent(parent), form_.Handle()) << "on the window's scrolled content";
        } else {
            EXPECT_EQ(parent, ControlNamed(controls, layout.parent));
        }
        const RECT place = test::PlaceInParent(control);
        const ScreenRect wanted = Scaled(layout.place, dpi);
        EXPECT_EQ(place.left, wanted.left);
        EXPECT_EQ(place.top, wanted.top);
        // Labels grow to their text where the font needs it.
        if (layout.kind == ControlKind::Label) {
            EXPECT_GE(place.right - place.left, wanted.width);
        } else {
            EXPECT_EQ(place.right - place.left, wanted.width);
            EXPECT_EQ(place.bottom - place.top, wanted.height);
        }
    }
    for (int item : {kRenameItem, kRenumberItem, kCacheItem}) {
        EXPECT_EQ(TextOf(test::RadioItem(form_, item)), ItemText(item));
        EXPECT_EQ(GetParent(test::RadioItem(form_, item)), form_.RadioGroup1);
    }
    EXPECT_EQ(test::CheckedItem(form_), kNoItem);
    EXPECT_FALSE(Visible(form_.grpnorm));
    EXPECT_FALSE(Visible(form_.grput));
    EXPECT_FALSE(Visible(form_.grpnewnumber));
    EXPECT_EQ(SendMessageW(form_.cblast, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessageW(form_.cblast2, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(TextOf(form_.Memo1), "");
}

TEST_F(MainFormTest, EachRadioItemShowsItsOwnBoxAndTheTabChainGoesThroughItsControls) {
    const struct {
        int item;
        HWND box;
        std::vector<HWND> chain;  // from the log pane on
    } cases[] = {
        {kRenameItem,
         form_.grpnorm,
         {form_.txtnewpre, form_.txtnullen, form_.btnnorm, form_.cblast2,
          test::RadioItem(form_, kRenameItem)}},
        {kRenumberItem,
         form_.grpnewnumber,
         {test::RadioItem(form_, kRenumberItem), form_.btnnummerize, form_.txtnullen2,
          form_.txtnewpre2, form_.cblast}},
        {kCacheItem, form_.grput, {test::RadioItem(form_, kCacheItem), form_.btnutchache}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        Click(test::RadioItem(form_, c.item));
        EXPECT_EQ(test::CheckedItem(form_), c.item);
        EXPECT_EQ(form_.Logic().ShownItem(), c.item);
        for (HWND box : {form_.grpnorm, form_.grpnewnumber, form_.grput}) {
            EXPECT_EQ(Visible(box), box == c.box);
        }
        std::vector<HWND> chain;
        HWND at = form_.Memo1;
        for (std::size_t step = 0; step < c.chain.size(); ++step) {
            at = GetNextDlgTabItem(form_.Handle(), at, FALSE);
            chain.push_back(at);
        }
        EXPECT_EQ(chain, c.chain);
        EXPECT_EQ(GetNextDlgTabItem(form_.Handle(), at, FALSE), form_.Memo1) << "and round again";
    }
}

// The log pane takes Enter as a new line; Tab leaves it for the next
// control, and Escape leaves the window as it is.
TEST_F(MainFormTest, TabLeavesTheLogPaneAndEscapeInItKeepsTheWindow) {
    ShowWindow(form_.Handle(), SW_SHOW);
    Click(test::RadioItem(form_, kRenameItem));
    SetFocus(form_.Memo1);
    for (const WPARAM key : {VK_ESCAPE, VK_TAB}) {
        MSG press{form_.Memo1, WM_KEYDOWN, key, 0, 0, {}};
        if (!form_.PreTranslate(press)) DispatchMessageW(&press);
        PumpUntil(
            form_, [] { return false; }, std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(IsWindow(form_.Memo1)) << "Escape closed the controls' parent";
    EXPECT_EQ(GetFocus(), form_.txtnewpre);
}

TEST_F(MainFormTest, TextsInABoxStayAcrossModes) {
    Click(test::RadioItem(form_, kRenameItem));
    SetText(form_.txtnewpre, "Urlaub_");
    Click(form_.cblast2);
    Click(test::RadioItem(form_, kCacheItem));
    Click(test::RadioItem(form_, kRenameItem));
    EXPECT_EQ(TextOf(form_.txtnewpre), "Urlaub_");
    EXPECT_EQ(SendMessageW(form_.cblast2, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(form_.cblast, BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(MainFormTest, ARefusedMinimumLengthShowsTheErrorBoxAndOpensNoDialog) {
    Click(test::RadioItem(form_, kRenameItem));
    SetText(form_.txtnullen, "");
    services_.dialogs.SetNextAnswer(std::nullopt);
    services_.boxes.SetNextAnswer(IDOK);
    Click(form_.btnnorm);
    ASSERT_EQ(services_.boxes.ShownBoxes().size(), 1u);
    const test::RecordedBoxes::Shown& box = services_.boxes.ShownBoxes().front();
    EXPECT_EQ(box.caption, "Velloran");
    EXPECT_EQ(box.text, "'' ist kein gültiger Integerwert.");
    EXPECT_EQ(box.type, static_cast<UINT>(MB_ICONERROR | MB_OK));
    EXPECT_EQ(services_.dialogs.PendingAnswers(), 1) << "no dialog opened";
    EXPECT_EQ(TextOf(form_.Memo1), "");
}

// Umlauts and Cyrillic in names, the settings of the second mode's boxes,
// and the log lines each on a line of their own after typed text.
TEST_F(MainFormTest, ARunRenamesTheChosenFilesAndLogsThemAfterTypedText) {
    TempFolder folder;
    folder.AddFile("Übersicht3.txt");
    folder.AddFile("фото12.jpg");
    Click(test::RadioItem(form_, kRenumberItem));
    SetText(form_.txtnewpre2, "Bild_");
    SetText(form_.txtnullen2, "3");
    SetText(form_.Memo1, "notiert");
    services_.dialogs.SetNextAnswer(folder.Paths({"фото12.jpg", "Übersicht3.txt"}));
    RunThrough(form_.btnnummerize);

    EXPECT_EQ(folder.Names(), (std::set<std::string>{"Bild_001.txt", "Bild_002.jpg"}));
    const std::string pane = PaneText(form_.Memo1);
    EXPECT_TRUE(
        pane.starts_with("notiert\n" + (folder / "Übersicht3.txt") + "\n===> Bild_001.txt\n"))
        << pane;
    EXPECT_NE(pane.find(folder / "фото12.jpg"), std::string::npos);
    EXPECT_NE(pane.find("Fertig: 2 Dateien umbenannt, 0 nicht umbenannt."), std::string::npos);
    EXPECT_TRUE(services_.boxes.ShownBoxes().empty());
}

// Ctrl+S writes the pane's lines in UTF-8 with CR LF into a new file; a
// file that bears the name is replaced only when the user says so.
TEST_F(MainFormTest, CtrlSSavesTheLogAndReplacesAFileOnlyWhenAsked) {
    TempFolder folder;
    AppendLogLines(form_.Memo1, "C:\\Fotos\\DSC1.JPG\n===> Süd0001.JPG\n");
    const std::string saved = folder / "Protokoll.txt";
    services_.dialogs.SetNextSaveChoice(saved);
    MSG key{form_.Memo1, WM_KEYDOWN, 'S', 1, 0, {}};
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    EXPECT_TRUE(form_.PreTranslate(key));
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    const std::string lines = "C:\\Fotos\\DSC1.JPG\r\n===> Süd0001.JPG\r\n";
    EXPECT_EQ(folder.Content("Protokoll.txt"), lines);

    AppendLogLines(form_.Memo1, "mehr\n");
    for (const int answer : {IDNO, IDYES}) {
        services_.dialogs.SetNextSaveChoice(saved);
        services_.boxes.SetNextAnswer(answer);
        SendMessageW(form_.Handle(), WM_COMMAND, test::MenuCommand(form_, UiText::SaveLog), 0);
        ASSERT_FALSE(services_.boxes.ShownBoxes().empty());
        EXPECT_EQ(services_.boxes.ShownBoxes().back().type,
                  static_cast<UINT>(MB_ICONQUESTION | MB_YESNO));
        EXPECT_EQ(folder.Content("Protokoll.txt"), answer == IDNO ? lines : lines + "mehr\r\n");
    }
    EXPECT_EQ(folder.Names(), std::set<std::string>{"Protokoll.txt"}) << "nothing left beside it";
}

// The edit box's own limit (some 32,000 characters) would cut a long run's
// log short without a word.
TEST_F(MainFormTest, TheLogPaneHoldsMoreThanTheEditBoxsOwnLimit) {
    std::string lines;
    // Each line has 17 fixed characters and one to four digits, 103,890 characters in all, over
    // three times the limit. The append after it shows that a pane already beyond the limit still
    // takes text.
    for (int i = 0; i < 5000; ++i) lines += "C:\\Fotos\\DSC" + std::to_string(i) + ".JPG\n";
    AppendLogLines(form_.Memo1, lines);
    AppendLogLines(form_.Memo1, "Fertig.\n");
    EXPECT_EQ(PaneText(form_.Memo1), lines + "Fertig.\n");
}

TEST_F(MainFormTest, ADroppedFolderStandsForItsFilesAndADropWithNoModeDoesNothing) {
    TempFolder folder;
    folder.AddFolder("Karte");
    folder.AddFile("Karte/DSC7.JPG");
    folder.AddFile("Karte/DSC12.JPG");
    folder.AddFolder("Karte/Unterordner3");
    folder.AddFile("einzeln5.jpg");
    const std::vector<std::string> dropped = {folder / "Karte", folder / "einzeln5.jpg"};

    SendMessageW(form_.Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(test::DropOf(dropped)), 0);
    PumpUntil(
        form_, [] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(runsFinished_, 0) << "no mode shown";

    Click(test::RadioItem(form_, kRenameItem));
    SendMessageW(form_.Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(test::DropOf(dropped)), 0);
    ASSERT_TRUE(PumpUntil(form_, [&] { return runsFinished_ == 1; }));
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"Karte", "einzeln0005.jpg"}));
    EXPECT_EQ(test::NamesIn(folder / "Karte/"),
              (std::set<std::string>{"DSC0007.JPG", "DSC0012.JPG", "Unterordner3"}));
}

TEST_F(MainFormTest, OpensAtItsPlaceMovedOntoTheFreeAreaOfTheScreen) {
    RECT frame{};
    GetWindowRect(form_.Handle(), &frame);
    ScreenRect wanted = Scaled(kFormPlace, DpiOf(form_.Handle()));
    wanted.height += GetSystemMetrics(SM_CYMENU);  // the menu bar
    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless the size is set beforehand.
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(form_.Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    // RECT holds edges while ScreenRect holds a corner with width and height, hence the
    // subtractions here and below.
    const ScreenRect expected = PlaceOnScreen(
        wanted, {work.left, work.top, work.right - work.left, work.bottom - work.top});
    EXPECT_EQ(
        (ScreenRect{frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top}),
        expected);
}

RECT FrameOf(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    return frame;
}

// The layout's size is the window's smallest; what a larger window gains,
// the log pane takes, while the other controls keep their places and sizes.
TEST_F(MainFormTest, AWindowMadeLargerGivesTheRoomToTheLogPane) {
    const RECT layout = FrameOf(form_.Handle());
    const int width = layout.right - layout.left;
    const int height = layout.bottom - layout.top;
    SetWindowPos(form_.Handle(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    RECT frame = FrameOf(form_.Handle());
    EXPECT_EQ(frame.right - frame.left, width) << "no smaller than the layout";
    EXPECT_EQ(frame.bottom - frame.top, height);

    const RECT pane = test::PlaceInParent(form_.Memo1);
    const RECT radio = test::PlaceInParent(form_.RadioGroup1);
    SetWindowPos(form_.Handle(), nullptr, 0, 0, width + 300, height + 200,
                 SWP_NOMOVE | SWP_NOZORDER);
    const RECT grown = test::PlaceInParent(form_.Memo1);
    EXPECT_EQ(grown.left, pane.left);
    EXPECT_EQ(grown.top, pane.top);
    EXPECT_EQ(grown.right - grown.left, pane.right - pane.left + 300);
    EXPECT_EQ(grown.bottom - grown.top, pane.bottom - pane.top + 200);
    const RECT radioAfter = test::PlaceInParent(form_.RadioGroup1);
    EXPECT_TRUE(EqualRect(&radio, &radioAfter)) << "the other controls keep their places";
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(form_.Handle(), SB_HORZ, &info);
    EXPECT_GE(static_cast<int>(info.nPage), info.nMax) << "nothing to scroll";
}

// Where the user left the window is where the next start opens it.
TEST(MainFormPlace, TheNextStartOpensWhereTheWindowWasLeft) {
    test::TestServices services;
    RECT left{};
    {
        TForm1 form(services);
        SetWindowPos(form.Handle(), nullptr, 40, 30, 900, 640, SWP_NOZORDER);
        left = FrameOf(form.Handle());
        SendMessageW(form.Handle(), WM_CLOSE, 0, 0);
    }
    TForm1 form(services);
    const RECT opened = FrameOf(form.Handle());
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(form.Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor);
    RECT inside{};
    IntersectRect(&inside, &opened, &monitor.rcWork);
    EXPECT_TRUE(EqualRect(&inside, &opened)) << "inside the work area";
    if (monitor.rcWork.right - monitor.rcWork.left >= 940 &&
        monitor.rcWork.bottom - monitor.rcWork.top >= 670) {
        EXPECT_TRUE(EqualRect(&opened, &left));
    }
}

// The width of the control's text in its font.
int TextWidth(HWND control) {
    const std::wstring text = os::WideForDisplay(TextOf(control));
    const HDC dc = GetDC(control);
    const HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return size.cx;
}

// Every text of the form shows whole in its control: no label runs past the
// edge of its group box, no check box or radio item is too narrow for its
// text.
void ExpectEveryTextWhole(const TForm1& form) {
    const int box = GetSystemMetrics(SM_CXMENUCHECK) + 4;
    for (const ControlLayout& layout : FormControls()) {
        const HWND control = ControlNamed(NamedControls(form), layout.name);
        SCOPED_TRACE(std::string(layout.name));
        RECT client{};
        GetClientRect(control, &client);
        if (layout.kind == ControlKind::Label) {
            EXPECT_LE(TextWidth(control), client.right);
            RECT parent{};
            GetClientRect(GetParent(control), &parent);
            EXPECT_LE(test::PlaceInParent(control).right, parent.right - 2) << "inside its box";
        } else if (layout.kind == ControlKind::CheckBox) {
            EXPECT_LE(TextWidth(control) + box, client.right);
        }
    }
    for (int item : {kRenameItem, kRenumberItem, kCacheItem}) {
        RECT client{};
        GetClientRect(test::RadioItem(form, item), &client);
        EXPECT_LE(TextWidth(test::RadioItem(form, item)) + box, client.right) << "item " << item;
    }
}

// Every text shows whole, whatever font the system gives for the layout's.
// (The Windows tests' prefix gives a sans font wider than the layout's own,
// as a Linux desktop's Wine may.)
TEST_F(MainFormTest, EveryTextShowsWholeInItsControl) {
    ExpectEveryTextWhole(form_);
}

// Run by ctest under de_DE.UTF-8 and under en_US.UTF-8, which Wine gives
// Windows as the user's language: the window speaks it, and its texts show
// whole in English as in German.
class SystemLanguage : public MainFormTest {};

TEST_F(SystemLanguage, TheWindowFollowsTheUsersLanguageAndItsTextsShowWhole) {
    const char* expected = std::getenv(test::kSystemLanguageVariable);
    if (expected == nullptr)
        GTEST_SKIP() << "runs under a session's locale (ctest: de_DE., en_US.)";
    const bool english = std::string_view(expected) == "English";

    EXPECT_EQ(TextOf(ControlNamed(NamedControls(form_), "grpnorm")),
              english ? "Rename" : "Umbenennen");
    EXPECT_EQ(TextOf(test::RadioItem(form_, kRenameItem)),
              english ? "Rename files" : "Dateien umbenennen");
    ExpectEveryTextWhole(form_);
}

// Every control has a name of its own for screen readers; the two boxes of
// a number mode are named by their labels, not both by the group box.
TEST_F(MainFormTest, ScreenReadersHearEachControlByItsOwnName) {
    const struct {
        HWND control;
        std::string name;
        std::string description;
    } cases[] = {
        {form_.Memo1, "Protokoll", ""},
        {form_.txtnewpre, "Dateiname soll sein", "Wenn keine Änderung gewünscht, freilassen"},
        {form_.txtnullen, "Mindestlänge der Nummer", ""},
        {form_.txtnewpre2, "Dateiname soll sein", "Wenn keine Änderung gewünscht, freilassen"},
        {form_.txtnullen2, "Mindestlänge der Nummer", ""},
        {form_.btnutchache, "Cache.ini wählen", ""},
        {form_.cblast, "Letzte Zahl verarbeiten?", ""},
        {form_.grpnewnumber, "Neu nummerieren und umbenennen", ""},
    };
    for (const auto& c : cases) {
        const test::Heard heard = test::HeardOf(c.control);
        EXPECT_EQ(heard.name, c.name);
        EXPECT_EQ(heard.description, c.description) << c.name;
    }
    EXPECT_EQ(test::HeardOf(test::RadioItem(form_, kCacheItem)).name, "UT-Cache umbenennen");
}

// Every pixel of a control as it draws itself: its own and what it lets
// its parent draw behind it.
std::vector<COLORREF> PixelsOf(HWND control, UINT message = WM_PRINT) {
    RECT client{};
    GetClientRect(control, &client);
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    const RECT all{0, 0, client.right, client.bottom};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SendMessageW(control, message, reinterpret_cast<WPARAM>(memory),
                 PRF_CLIENT | PRF_ERASEBKGND | PRF_NONCLIENT);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) pixels.push_back(GetPixel(memory, x, y));
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// The radio items in "Was soll er tun?" lie on the window's face colour
// from edge to edge: no bar of another colour along their edges. A themed
// button draws its parent's background behind it: the group box must give
// its face there, not leave what was in the picture before.
TEST_F(MainFormTest, TheRadioItemsLieOnTheFaceColourToTheirEdges) {
    ShowWindow(form_.Handle(), SW_SHOW);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    RECT group{};
    GetClientRect(form_.RadioGroup1, &group);
    const std::vector<COLORREF> behind = PixelsOf(form_.RadioGroup1, WM_PRINTCLIENT);
    const RECT item = test::PlaceInParent(test::RadioItem(form_, kRenumberItem));
    for (const auto& [x, y] : {std::pair{item.left, item.top}, std::pair{item.left + 2, item.bottom - 1},
                               std::pair{item.right - 1, item.top + 1}}) {
        EXPECT_EQ(behind[static_cast<std::size_t>(y * group.right + x)], face)
            << "behind the items at " << x << ", " << y;
    }
    EXPECT_EQ(reinterpret_cast<HBRUSH>(
                  SendMessageW(form_.RadioGroup1, WM_CTLCOLORSTATIC,
                               reinterpret_cast<WPARAM>(GetDC(test::RadioItem(form_, kRenameItem))),
                               reinterpret_cast<LPARAM>(test::RadioItem(form_, kRenameItem)))),
              GetSysColorBrush(COLOR_BTNFACE));
    for (int item : {kRenameItem, kRenumberItem, kCacheItem}) {
        const HWND radio = test::RadioItem(form_, item);
        RECT client{};
        GetClientRect(radio, &client);
        const std::vector<COLORREF> pixels = PixelsOf(radio);
        const int width = client.right;
        const int height = client.bottom;
        const auto at = [&](int x, int y) {
            return pixels[static_cast<std::size_t>(y * width + x)];
        };
        const std::pair<int, int> edges[] = {
            {0, 0},          {width / 2, 0},          {width - 1, 0},
            {0, height - 1}, {width - 1, height - 1}, {width / 2, height - 1}};
        for (const auto& [x, y] : edges) {
            EXPECT_EQ(at(x, y), face) << "item " << item << " at " << x << ", " << y;
        }
    }
}

// Closing the window ends it without a question.
TEST_F(MainFormTest, ClosingEndsTheWindowAtOnce) {
    bool destroyed = false;
    form_.OnDestroyed([&] { destroyed = true; });
    // SendMessageW returns only when the window has handled the message, so the checks can follow
    // without a message loop. The form object itself lives on until the fixture goes.
    SendMessageW(form_.Handle(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(IsWindow(form_.Handle()));
    EXPECT_TRUE(services_.boxes.ShownBoxes().empty());
}

}  // namespace
}  // namespace velloran
