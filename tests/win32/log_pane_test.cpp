// The Windows log pane, a text box of the window's own, driven by window
// messages: the user types, selects, cuts, copies and pastes as in any text
// box; logged lines come at the end, each on a line of its own.
// clang-format off
#include <windows.h>
#include <oleacc.h>
// clang-format on

#include "win32/log_pane.h"

#include <gtest/gtest.h>

#include <string>

#include "core/os/windows/wide_text.h"
#include "win32/form_driver.h"
#include "win32/log_pane_automation.h"

namespace velloran {
namespace {

using test::PaneText;

// The keys held down while a key is pressed, as GetKeyState reports them.
void Hold(std::initializer_list<int> keys, bool down) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    for (const int key : keys) state[key] = down ? 0x80 : 0;
    SetKeyboardState(state);
}

void Press(HWND pane, WPARAM key, std::initializer_list<int> held = {}) {
    Hold(held, true);
    SendMessageW(pane, WM_KEYDOWN, key, 1);
    Hold(held, false);
}

void Type(HWND pane, const std::wstring& text) {
    for (const wchar_t c : text) SendMessageW(pane, WM_CHAR, c, 1);
}

std::string Clipboard(HWND owner) {
    std::string text;
    if (!OpenClipboard(owner)) return text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = os::Wtf8FromWide(static_cast<const wchar_t*>(GlobalLock(data)));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

class LogPaneTest : public ::testing::Test {
protected:
    LogPaneTest() {
        SendMessageW(pane_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                     FALSE);
        SetWindowPos(pane_, nullptr, 0, 0, 361, 385, SWP_NOZORDER);
        ShowWindow(parent_, SW_SHOW);
        SetFocus(pane_);
    }
    ~LogPaneTest() override { DestroyWindow(parent_); }

    HWND parent_ = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 400, 400, nullptr,
                                   nullptr, GetModuleHandleW(nullptr), nullptr);
    HWND pane_ = MakeLogPane(parent_, 100);
};

TEST_F(LogPaneTest, EachLoggedLineStartsOnALineOfItsOwnAfterWhatTheUserTyped) {
    AppendLogLines(pane_, "erster Lauf\n");
    Type(pane_, L"getippt");
    AppendLogLines(pane_, "zweiter Lauf\n");
    Type(pane_, L"mit Enter\r");
    AppendLogLines(pane_, "dritter Lauf\n");
    EXPECT_EQ(PaneText(pane_), "erster Lauf\ngetippt\nzweiter Lauf\nmit Enter\ndritter Lauf\n");
}

TEST_F(LogPaneTest, TheUserTypesSelectsCutsAndPastes) {
    AppendLogLines(pane_, "C:\\a\\img1.jpg\n===> img0001.jpg\n");
    Type(pane_, L"Notiz\rxy\b\b\b");  // the last Backspace joins with the line above
    EXPECT_EQ(PaneText(pane_), "C:\\a\\img1.jpg\n===> img0001.jpg\nNotiz");

    Press(pane_, VK_HOME);
    Press(pane_, VK_UP, {VK_SHIFT});
    Press(pane_, 'X', {VK_CONTROL});
    EXPECT_EQ(Clipboard(pane_), "===> img0001.jpg\r\n");
    EXPECT_EQ(PaneText(pane_), "C:\\a\\img1.jpg\nNotiz");

    Press(pane_, VK_END, {VK_CONTROL});
    Type(pane_, L"\r");
    Press(pane_, 'V', {VK_CONTROL});
    EXPECT_EQ(PaneText(pane_), "C:\\a\\img1.jpg\nNotiz\n===> img0001.jpg\n");

    Press(pane_, 'A', {VK_CONTROL});
    Press(pane_, 'C', {VK_CONTROL});
    EXPECT_EQ(Clipboard(pane_), "C:\\a\\img1.jpg\r\nNotiz\r\n===> img0001.jpg\r\n");

    // A double click chooses the word under the pointer.
    SendMessageW(pane_, WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 1));
    Press(pane_, 'C', {VK_CONTROL});
    EXPECT_EQ(Clipboard(pane_), "C");
}

// Many lines cost no more than the lines on screen: the pane holds 200,000
// of them and still answers at once to the end of its text.
TEST_F(LogPaneTest, HoldsLongRunsAndScrollsToTheirEnd) {
    std::string batch;
    for (int i = 1; i <= 200000; ++i) batch += "C:\\Fotos\\img" + std::to_string(i) + ".jpg\n";
    AppendLogLines(pane_, batch);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(pane_, SB_VERT, &info);
    EXPECT_EQ(info.nMax, 200000);
    EXPECT_EQ(info.nPos + static_cast<int>(info.nPage), info.nMax + 1) << "at the end";
    Press(pane_, 'A', {VK_CONTROL});
    Press(pane_, 'C', {VK_CONTROL});
    EXPECT_EQ(Clipboard(pane_).size(), batch.size() + 200000);
}

// A screen reader finds the pane as a text named "Protokoll" whose value
// is its text.
TEST_F(LogPaneTest, ScreenReadersReadItAsAText) {
    AppendLogLines(pane_, "Zeile eins\nZeile zwei\n");
    const test::Heard heard = test::HeardOf(pane_);
    EXPECT_EQ(heard.name, "Protokoll");
    EXPECT_EQ(heard.role, ROLE_SYSTEM_TEXT);
    EXPECT_EQ(heard.value, "Zeile eins\r\nZeile zwei\r\n");
}

// Through UI Automation the pane is a text whose ranges give it whole or
// line by line, and whose selection is the caret.
TEST_F(LogPaneTest, UiAutomationReadsItsTextLineByLineAndItsCaret) {
    AppendLogLines(pane_, "Zeile eins\nZeile zwei\n");
    Type(pane_, L"Süd");
    IRawElementProviderSimple* element = MakeLogPaneProvider(pane_);
    ASSERT_NE(element, nullptr);
    VARIANT name{};
    element->GetPropertyValue(30005, &name);  // Name
    ASSERT_EQ(name.vt, VT_BSTR);
    EXPECT_EQ(os::Wtf8FromWide(name.bstrVal), "Protokoll");
    VariantClear(&name);
    IUnknown* pattern = nullptr;
    ASSERT_EQ(element->GetPatternProvider(10014, &pattern), S_OK);  // Text
    ASSERT_NE(pattern, nullptr);
    ITextProvider* text = nullptr;
    ASSERT_EQ(pattern->QueryInterface(kTextProviderId, reinterpret_cast<void**>(&text)), S_OK);

    const auto textOf = [](ITextRangeProvider* range) {
        BSTR got = nullptr;
        range->GetText(-1, &got);
        std::string text = os::Wtf8FromWide(std::wstring(got, SysStringLen(got)));
        SysFreeString(got);
        return text;
    };
    ITextRangeProvider* document = nullptr;
    ASSERT_EQ(text->get_DocumentRange(&document), S_OK);
    EXPECT_EQ(textOf(document), "Zeile eins\r\nZeile zwei\r\nSüd");

    // The first line, then the next, as a screen reader walks them.
    ITextRangeProvider* line = nullptr;
    document->Clone(&line);
    int moved = 0;
    line->MoveEndpointByRange(kEndpointEnd, line, kEndpointStart);
    line->ExpandToEnclosingUnit(kUnitLine);
    EXPECT_EQ(textOf(line), "Zeile eins\r\n");
    line->Move(kUnitLine, 1, &moved);
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(textOf(line), "Zeile zwei\r\n");
    line->Move(kUnitWord, 1, &moved);
    line->ExpandToEnclosingUnit(kUnitWord);
    EXPECT_EQ(textOf(line), "zwei");

    // The caret after the typing, and a selection made through the range.
    SAFEARRAY* selection = nullptr;
    ASSERT_EQ(text->GetSelection(&selection), S_OK);
    LONG first = 0;
    IUnknown* caret = nullptr;
    SafeArrayGetElement(selection, &first, &caret);
    ITextRangeProvider* caretRange = nullptr;
    caret->QueryInterface(kTextRangeProviderId, reinterpret_cast<void**>(&caretRange));
    int compared = 0;
    caretRange->CompareEndpoints(kEndpointStart, document, kEndpointEnd, &compared);
    EXPECT_EQ(compared, 0) << "the caret stands at the end";
    line->Select();
    Press(pane_, 'C', {VK_CONTROL});
    EXPECT_EQ(Clipboard(pane_), "zwei");

    for (IUnknown* done : std::initializer_list<IUnknown*>{caretRange, caret, line, document, text,
                                                          pattern, element}) {
        done->Release();
    }
    SafeArrayDestroy(selection);
}

}  // namespace
}  // namespace velloran
