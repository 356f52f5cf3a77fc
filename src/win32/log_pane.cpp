/*
 * A text pane drawn and edited by its own window class, which answers the messages of a standard
 * edit box, and the saving of its text to a file. The window owns one LogPaneWindow, made on
 * WM_NCCREATE and deleted on WM_NCDESTROY, and Procedure passes the messages on to it. The text is
 * kept as lines of bytes and turned into UTF-16 when it is measured, drawn or copied; places are a
 * line and a UTF-16 column. Every edit must end in Changed, which makes cached offsets stale,
 * corrects the scrolling and caret, and repaints. Moves of the caret or selection go through
 * MoveTo, which leaves the offsets valid.
 */
#include "win32/log_pane.h"

// clang-format off
#include <windows.h>
#include <windowsx.h>
#include <oleacc.h>
// clang-format on

#include <algorithm>
#include <climits>
#include <memory>
#include <string>

#include "core/os/windows/wide_text.h"
#include "core/velloran_core.h"
#include "win32/accessibility.h"
#include "win32/controls.h"
#include "win32/log_pane_automation.h"
#include "win32/log_pane_window.h"
#include "window_logic/velloran_window_logic.h"

namespace velloran {

namespace {

// Also how Of recognises a pane, so it must fit the 32 characters read there.
constexpr wchar_t kClassName[] = L"VelloranLogPane";
// What WM_GETOBJECT asks for UI Automation's own object (UiaRootObjectId).
constexpr LONG kUiaRootObjectId = -25;
// The room left of the text, as an edit box leaves it.
constexpr int kTextMargin = 3;
// The menu's ids start at 1, because TrackPopupMenu returns 0 when nothing is chosen.
constexpr UINT kCutId = 1;
constexpr UINT kCopyId = 2;
constexpr UINT kPasteId = 3;
constexpr UINT kDeleteId = 4;
constexpr UINT kSelectAllId = 5;

// Decides where a double click's word ends: "run_2" is one word, "run-2" is two.
bool IsWordCharacter(char16_t c) {
    return IsCharAlphaNumericW(static_cast<wchar_t>(c)) || c == u'_';
}

// The system's UTF-16 as the logic's, and back (wchar_t is 16 bits here).
std::u16string Shared(std::wstring_view text) {
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

std::wstring Own(std::u16string_view text) {
    return {reinterpret_cast<const wchar_t*>(text.data()), text.size()};
}

bool Pressed(int key) {
    // The high bit says that the key is down; the low bit is only the toggle state. The state is
    // that of the message being handled, not of the keyboard at this instant.
    return (GetKeyState(key) & 0x8000) != 0;
}

// Line breaks of any system as the pane's own.
std::wstring WithLineFeeds(std::wstring_view text) {
    std::wstring lines;
    lines.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == L'\r') {
            lines += L'\n';
            // The LF of a CR LF pair is skipped, or the pair would count as two breaks:
            // "a\r\nb\rc" becomes "a\nb\nc". A lone LF passes through the other branch unchanged.
            if (at + 1 < text.size() && text[at + 1] == L'\n') ++at;
        } else {
            lines += text[at];
        }
    }
    return lines;
}

void RegisterPaneClass() {
    WNDCLASSEXW paneClass{};
    paneClass.cbSize = sizeof paneClass;
    paneClass.hInstance = GetModuleHandleW(nullptr);
    // Already registered by an earlier pane: registering the name twice would fail.
    if (GetClassInfoExW(paneClass.hInstance, kClassName, &paneClass)) return;
    // Without this style WM_LBUTTONDBLCLK would not arrive and no word could be selected by mouse.
    // No background brush is set, since Paint fills the whole client area.
    paneClass.style = CS_DBLCLKS;
    paneClass.lpfnWndProc = LogPaneWindow::Procedure;
    paneClass.hCursor = LoadCursorW(nullptr, IDC_IBEAM);
    paneClass.lpszClassName = kClassName;
    RegisterClassExW(&paneClass);
}

}  // namespace

HWND MakeLogPane(HWND parent, int id) {
    RegisterPaneClass();
    return MakeControl(parent, kClassName, "", WS_VSCROLL | WS_HSCROLL | WS_TABSTOP, id,
                       WS_EX_CLIENTEDGE);
}

void AppendLogLines(HWND pane, std::string_view lines) {
    // A window of another class is passed over silently.
    if (LogPaneWindow* own = LogPaneWindow::Of(pane)) own->AppendLines(lines);
}

// Text is measured in a memory picture of its own: no window's device
// context is asked of the system for each line that comes.
LogPaneWindow::LogPaneWindow(HWND window) : window_(window), measure_(CreateCompatibleDC(nullptr)) {
    // A font is needed from the start: line height and character widths come from it, and messages
    // that use them can arrive before the first WM_SETFONT.
    FontChanged(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
}

LogPaneWindow::~LogPaneWindow() {
    // The font is not deleted: it is a stock object or belongs to whoever sent WM_SETFONT.
    DeleteDC(measure_);
}

LogPaneWindow* LogPaneWindow::Of(HWND window) {
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    // Another class may keep anything in its user data, so the name is checked before that value
    // is taken as a pointer.
    if (lstrcmpW(name, kClassName) != 0) return nullptr;
    return reinterpret_cast<LogPaneWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK LogPaneWindow::Procedure(HWND window, UINT message, WPARAM wParam,
                                          LPARAM lParam) {
    if (message == WM_NCCREATE) {
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(new LogPaneWindow(window)));
    }
    auto* self = reinterpret_cast<LogPaneWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages that come before WM_NCCREATE, or that the constructor itself causes by setting the
    // scroll bars, find no pointer yet and get the default handling.
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // Cleared before the delete, so that a message during or after it cannot reach the dead
        // object.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        delete self;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->Handle(message, wParam, lParam);
}

// Converts anew on each call. All columns in this class count UTF-16 units of this result, not
// bytes of the stored line.
std::wstring LogPaneWindow::LineAt(std::size_t line) const {
    return os::WideForDisplay(text_.Line(line));
}

std::wstring LogPaneWindow::Text(std::wstring_view lineBreak) const {
    const std::size_t last = text_.LineCount() - 1;
    return TextBetween({0, 0}, {last, LineAt(last).size()}, lineBreak);
}

// An end before the start gives an empty text, not a failure; both offsets are cut to the length
// by PlaceOf.
std::wstring LogPaneWindow::Slice(std::size_t start, std::size_t end) const {
    return TextBetween(PlaceOf(start), PlaceOf(std::max(start, end)), L"\r\n");
}

// Expects from not to lie after to, and from.column to lie within its line, since substr throws
// beyond the end. With the lines "abc", "de" and "fgh", from {0, 1} to {2, 2} gives "bc", "de" and
// "fg" with a break between each two.
std::wstring LogPaneWindow::TextBetween(Place from, Place to, std::wstring_view lineBreak) const {
    if (from.line == to.line) return LineAt(from.line).substr(from.column, to.column - from.column);
    std::wstring text = LineAt(from.line).substr(from.column);
    for (std::size_t line = from.line + 1; line < to.line; ++line) {
        text += lineBreak;
        text += LineAt(line);
    }
    text += lineBreak;
    text += LineAt(to.line).substr(0, to.column);
    return text;
}

void LogPaneWindow::AppendLines(std::string_view lines) {
    if (lines.empty()) return;
    // The line that was last before is measured again too, since the new text may continue it.
    const std::size_t first = text_.LineCount() - 1;
    text_.AppendLines(lines);
    for (std::size_t line = first; line < text_.LineCount(); ++line) {
        widest_ = std::max(widest_, EstimatedWidth(text_.Line(line)));
    }
    const std::size_t last = text_.LineCount() - 1;
    // The caret goes to the end and any selection is dropped; Changed then scrolls to the caret,
    // so the pane follows the newest line.
    cursor_ = anchor_ = {last, LineAt(last).size()};
    Changed();
    TellValueChanged(window_);
}

// The lines' starts in the CR LF text once per change: offsets are asked
// for many at a time.
void LogPaneWindow::RefreshStarts() const {
    // The cache holds as long as revision_ stays the same, which is why an edit without Changed
    // would leave wrong offsets here.
    if (startsRevision_ == revision_) return;
    startsRevision_ = revision_;
    starts_.assign(text_.LineCount(), 0);
    std::size_t offset = 0;
    for (std::size_t line = 0; line < text_.LineCount(); ++line) {
        starts_[line] = offset;
        // Two for the CR LF after the line: with "ab" and "cde" the starts are 0 and 4.
        offset += LineAt(line).size() + 2;
    }
}

std::size_t LogPaneWindow::OffsetOf(Place place) const {
    RefreshStarts();
    // A line past the end counts as the text's end, and a column past its line as the line's end.
    if (place.line >= starts_.size()) return Length();
    return starts_[place.line] + std::min(place.column, LineAt(place.line).size());
}

LogPaneWindow::Place LogPaneWindow::PlaceOf(std::size_t offset) const {
    RefreshStarts();
    offset = std::min(offset, Length());
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
    const auto line = static_cast<std::size_t>(after - starts_.begin() - 1);
    return {line, std::min(offset - starts_[line], LineAt(line).size())};
}

std::size_t LogPaneWindow::Length() const {
    RefreshStarts();
    // The last line has no break after it, so none is counted: "ab" and "cde" make 4 + 3 = 7.
    return starts_.back() + LineAt(starts_.size() - 1).size();
}

int LogPaneWindow::VisibleLines() const {
    RECT client{};
    GetClientRect(window_, &client);
    // Whole lines only, a cut one at the bottom not counted: 100 pixels at 16 a line give 6. At
    // least 1, so that paging and scrolling still work in a pane lower than a line.
    return std::max(1, static_cast<int>(client.bottom) / LineHeight());
}

int LogPaneWindow::WidthOf(std::wstring_view text) const {
    if (text.empty()) return 0;
    SIZE size{};
    GetTextExtentPoint32W(measure_, text.data(), static_cast<int>(text.size()), &size);
    return size.cx;
}

// A line's width from the widths of its characters, measured once: cheap
// enough for every logged line, close enough for the scroll range.
int LogPaneWindow::EstimatedWidth(std::string_view line) const {
    int width = 0;
    for (const char c : line) {
        // One character outside ASCII is enough to have the entire line measured by the system,
        // and the sum so far is dropped.
        if (static_cast<unsigned char>(c) >= 0x80) return WidthOf(os::WideForDisplay(line));
        width += asciiWidths_[static_cast<unsigned char>(c)];
    }
    return width;
}

// In client coordinates, so it is negative for a place scrolled out to the left. PlaceAt takes
// away the same margin and scroll offset to go the other way.
int LogPaneWindow::XOf(Place place) const {
    return kTextMargin - scrolledX_ + WidthOf(LineAt(place.line).substr(0, place.column));
}

// The column whose left edge lies nearest the point, found by halving.
LogPaneWindow::Place LogPaneWindow::PlaceAt(POINT point) const {
    // A point above the pane, as when dragging out of it, counts as the first visible row; one
    // below the text falls on the last line.
    const long row = std::max(0L, static_cast<long>(point.y)) / LineHeight();
    const std::size_t line =
        std::min(text_.LineCount() - 1, static_cast<std::size_t>(firstLine_ + row));
    const std::wstring text = LineAt(line);
    const int x = point.x - (kTextMargin - scrolledX_);
    std::size_t low = 0;
    std::size_t high = text.size();
    // The answer stays between low and high. The middle is rounded up so that low = middle always
    // moves on. With three characters of 10 pixels and x = 14: column 2 has its halfway point at
    // 15, too far, so high is 1; column 1 has it at 5, so low is 1.
    while (low < high) {
        const std::size_t middle = (low + high + 1) / 2;
        const std::wstring_view shown(text);
        const int edge = WidthOf(shown.substr(0, middle));
        const int before = WidthOf(shown.substr(0, middle - 1));
        if ((edge + before) / 2 <= x) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return {line, low};
}

RECT LogPaneWindow::ScreenRectOf(Place place) const {
    const std::wstring line = LineAt(place.line);
    // At the line's end there is no character to measure; one pixel stands for the caret.
    const int width = place.column < line.size()
                          ? WidthOf(std::wstring_view(line).substr(place.column, 1))
                          : 1;
    POINT at{XOf(place), (static_cast<int>(place.line) - firstLine_) * LineHeight()};
    ClientToScreen(window_, &at);
    return {at.x, at.y, at.x + width, at.y + LineHeight()};
}

LogPaneWindow::Place LogPaneWindow::PlaceAtScreen(POINT point) const {
    ScreenToClient(window_, &point);
    return PlaceAt(point);
}

void LogPaneWindow::ScrollTo(Place place) {
    const int lines = VisibleLines();
    const auto line = static_cast<int>(std::min<std::size_t>(place.line, INT_MAX));
    // A line already in view moves nothing; another becomes the top line, as far as the end of the
    // text allows.
    if (line < firstLine_ || line >= firstLine_ + lines) Scroll(SB_VERT, line);
}

std::size_t LogPaneWindow::LastVisibleLine() const {
    return std::min(text_.LineCount() - 1,
                    static_cast<std::size_t>(firstLine_) + static_cast<std::size_t>(VisibleLines()) - 1);
}

void LogPaneWindow::Select(Place anchor, Place cursor) {
    anchor_ = anchor;
    // The anchor is kept, or MoveTo would collapse the selection just begun.
    MoveTo(cursor, true);
}

void LogPaneWindow::MoveTo(Place place, bool keepAnchor) {
    cursor_ = place;
    if (!keepAnchor) anchor_ = place;
    // Scrolling comes before the caret is placed, because its position on the screen depends on
    // the scroll offsets.
    EnsureCursorVisible();
    PlaceCaret();
    InvalidateRect(window_, nullptr, FALSE);
    NotifyWinEvent(EVENT_OBJECT_TEXTSELECTIONCHANGED, window_, OBJID_CLIENT, CHILDID_SELF);
    TellSelectionChanged(window_);
}

void LogPaneWindow::MoveByKey(WPARAM key, bool control, bool shift) {
    static const std::pair<WPARAM, CaretKey> kKeys[] = {
        {VK_LEFT, CaretKey::Left}, {VK_RIGHT, CaretKey::Right}, {VK_UP, CaretKey::Up},
        {VK_DOWN, CaretKey::Down}, {VK_PRIOR, CaretKey::PageUp}, {VK_NEXT, CaretKey::PageDown},
        {VK_HOME, CaretKey::Home}, {VK_END, CaretKey::End}};
    const auto found = std::find_if(std::begin(kKeys), std::end(kKeys),
                                    [&](const auto& known) { return known.first == key; });
    // WM_KEYDOWN hands over any key it has no use for, so an unknown one must do nothing.
    if (found == std::end(kKeys)) return;
    const TextPlace to = CaretAfterKey(
        {cursor_.line, cursor_.column}, found->second, control,
        static_cast<std::size_t>(VisibleLines()), text_.LineCount(),
        [this](std::size_t line) { return LineAt(line).size(); });
    // With Shift the anchor stays and the selection grows or shrinks; without it the selection
    // collapses to the caret.
    MoveTo({to.line, to.column}, shift);
}

// Changes the text without calling Changed: the caller must do so afterwards, as Type, Delete and
// Cut do.
void LogPaneWindow::EraseSelection() {
    if (!HasSelection()) return;
    const Place start = SelectionStart();
    const Place end = SelectionEnd();
    // What stands before the selection and what stands after it become one line in place of all
    // the lines touched: "hello" and "world", selected from {0, 2} to {1, 3}, become "held".
    const std::u16string joined = JoinAround(Shared(LineAt(start.line)), start.column,
                                             Shared(LineAt(end.line)), end.column);
    text_.ReplaceLines(start.line, end.line - start.line + 1, {os::Wtf8FromWide(Own(joined))});
    cursor_ = anchor_ = start;
}

// What the user types replaces the selection; "\n" starts a new line.
void LogPaneWindow::Type(std::wstring_view typed) {
    // Must run before the line is read: it moves the cursor to the selection's start, and the line
    // there is then the joined one.
    EraseSelection();
    const TypedLines typedLines = TypeInto(Shared(LineAt(cursor_.line)),
                                           {cursor_.line, cursor_.column},
                                           Shared(WithLineFeeds(typed)));
    std::vector<std::string> lines;
    for (const std::u16string& piece : typedLines.lines) {
        lines.push_back(os::Wtf8FromWide(Own(piece)));
        widest_ = std::max(widest_, WidthOf(Own(piece)));
    }
    // The cursor's line is replaced by one or more lines; the caret's new place comes from
    // TypeInto, which knows how they were split.
    text_.ReplaceLines(cursor_.line, 1, lines);
    cursor_ = {typedLines.caret.line, typedLines.caret.column};
    anchor_ = cursor_;
    Changed();
}

void LogPaneWindow::SetText(std::wstring_view text) {
    text_.Clear();
    widest_ = 0;
    // Reset before Type, whose EraseSelection would otherwise look up a selection of the old text.
    cursor_ = anchor_ = {};
    Type(text);
    // Type leaves the caret, and with it the view, at the end; the second Changed brings both back
    // to the start.
    cursor_ = anchor_ = {};
    Changed();
}

void LogPaneWindow::Copy() const {
    // With nothing selected the clipboard keeps what it holds.
    if (!HasSelection() || !OpenClipboard(window_)) return;
    const std::wstring text = TextBetween(SelectionStart(), SelectionEnd(), L"\r\n");
    EmptyClipboard();
    // One more character for the closing zero that CF_UNICODETEXT requires; the clipboard takes
    // movable memory.
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    if (memory != nullptr) {
        auto* copy = static_cast<wchar_t*>(GlobalLock(memory));
        std::copy(text.c_str(), text.c_str() + text.size() + 1, copy);
        GlobalUnlock(memory);
        // Once SetClipboardData succeeds the memory belongs to the system and must not be freed;
        // after a failure it is still ours.
        if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
    }
    CloseClipboard();
}

void LogPaneWindow::Paste() {
    if (!OpenClipboard(window_)) return;
    std::wstring text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* pasted = static_cast<const wchar_t*>(GlobalLock(data))) {
            // Copied up to the first zero while the memory is locked: the handle stays the
            // clipboard's and must not be used after CloseClipboard.
            text = pasted;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    if (!text.empty()) Type(text);
}

void LogPaneWindow::SelectWordAt(Place place) {
    const auto [start, end] = WordAround(Shared(LineAt(place.line)), place.column, IsWordCharacter);
    // The caret ends up behind the word, with the anchor at its start.
    Select({place.line, start}, {place.line, end});
}

// Takes screen coordinates. The choice comes back as the return value, so no WM_COMMAND reaches
// the window.
void LogPaneWindow::ShowMenu(POINT at) {
    const HMENU menu = CreatePopupMenu();
    const auto add = [&](UINT id, UiText text, bool enabled) {
        AppendMenuW(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), id,
                    os::WideForDisplay(TextOf(text)).c_str());
    };
    add(kCutId, UiText::Cut, HasSelection());
    add(kCopyId, UiText::Copy, HasSelection());
    add(kPasteId, UiText::Paste, IsClipboardFormatAvailable(CF_UNICODETEXT) != FALSE);
    add(kDeleteId, UiText::Delete, HasSelection());
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    add(kSelectAllId, UiText::SelectAll, true);
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, window_, nullptr));
    DestroyMenu(menu);
    switch (chosen) {
        case kCutId:
            // The text must be copied while it is still selected.
            Copy();
            EraseSelection();
            Changed();
            break;
        case kCopyId:
            Copy();
            break;
        case kPasteId:
            Paste();
            break;
        case kDeleteId:
            EraseSelection();
            Changed();
            break;
        case kSelectAllId:
            Select({}, {text_.LineCount() - 1, LineAt(text_.LineCount() - 1).size()});
            break;
        default:
            break;
    }
}

void LogPaneWindow::FontChanged(HFONT font) {
    font_ = font;
    SelectObject(measure_, font_);
    TEXTMETRICW metrics{};
    GetTextMetricsW(measure_, &metrics);
    // At least 1, as the height is divided by when lines are counted and points are looked up.
    lineHeight_ = std::max(1, static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading));
    // Fills 128 entries, one for each ASCII character, which EstimatedWidth looks up by byte.
    GetCharWidth32W(measure_, 0, 127, asciiWidths_);
    // Widths in the old font mean nothing now, so every line is measured again. This is also one
    // of the two places where the widest line can shrink, SetText being the other.
    widest_ = 0;
    for (std::size_t line = 0; line < text_.LineCount(); ++line) {
        widest_ = std::max(widest_, EstimatedWidth(text_.Line(line)));
    }
    if (GetFocus() == window_) {
        // A caret's height is fixed when it is made, so a visible one is made anew; Changed then
        // puts it in its place.
        DestroyCaret();
        CreateCaret(window_, nullptr, 1, lineHeight_);
        ShowCaret(window_);
    }
    Changed();
}

void LogPaneWindow::Changed() {
    // First, so that an offset asked for in answer to the notice at the end is worked out from the
    // new text.
    ++revision_;
    UpdateScrollBars();
    EnsureCursorVisible();
    PlaceCaret();
    InvalidateRect(window_, nullptr, FALSE);
    TellTextChanged(window_);
}

// A bar is set only where it changed: each setting redraws it.
void LogPaneWindow::UpdateScrollBars() {
    RECT client{};
    GetClientRect(window_, &client);
    const auto set = [this](int bar, int maximum, int page, int position, int (&shown)[3]) {
        // The three values last set are kept for each bar to compare with.
        if (shown[0] == maximum && shown[1] == page && shown[2] == position) return;
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        // A bar that is not needed is greyed instead of hidden. Hiding it would change the client
        // area, and with it the very sizes the bars are worked out from.
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
        info.nMax = maximum;
        info.nPage = static_cast<UINT>(page);
        info.nPos = position;
        SetScrollInfo(window_, bar, &info, TRUE);
        shown[0] = maximum;
        shown[1] = page;
        shown[2] = position;
    };
    const int lines = static_cast<int>(std::min<std::size_t>(text_.LineCount(), INT_MAX));
    // The one place where the scroll offsets are brought into range, so that other methods may set
    // them freely first. With 100 lines and 20 visible the top line is at most 80, and the bar,
    // ranging to 99 with a page of 20, ends at the same value.
    firstLine_ = std::clamp(firstLine_, 0, std::max(0, lines - VisibleLines()));
    set(SB_VERT, lines - 1, VisibleLines(), firstLine_, verticalShown_);
    const int width = widest_ + 2 * kTextMargin;
    const int room = std::max(1, static_cast<int>(client.right));
    // Text narrower than the pane gives an upper limit of 0 and so returns to the left edge.
    scrolledX_ = std::clamp(scrolledX_, 0, std::max(0, width - room));
    set(SB_HORZ, width, room, scrolledX_, horizontalShown_);
}

// The target may lie outside the text, as after a page up near the top; UpdateScrollBars cuts it
// to range before anything is drawn.
void LogPaneWindow::Scroll(int bar, int to) {
    if (bar == SB_VERT) {
        firstLine_ = to;
    } else {
        scrolledX_ = to;
    }
    UpdateScrollBars();
    PlaceCaret();
    InvalidateRect(window_, nullptr, FALSE);
}

void LogPaneWindow::EnsureCursorVisible() {
    const int lines = VisibleLines();
    const auto line = static_cast<int>(std::min<std::size_t>(cursor_.line, INT_MAX));
    if (line < firstLine_) firstLine_ = line;
    if (line >= firstLine_ + lines) firstLine_ = line - lines + 1;
    RECT client{};
    GetClientRect(window_, &client);
    // Counted from the start of the text, without margin or scrolling, so it can be compared with
    // scrolledX_ directly.
    const int x = WidthOf(LineAt(cursor_.line).substr(0, cursor_.column));
    const int room = std::max(1, static_cast<int>(client.right) - 2 * kTextMargin);
    if (x < scrolledX_) scrolledX_ = x;
    if (x > scrolledX_ + room) scrolledX_ = x - room;
    UpdateScrollBars();
}

void LogPaneWindow::PlaceCaret() const {
    // The system has one caret for all windows of the thread; without the focus it is another
    // window's.
    if (GetFocus() != window_) return;
    SetCaretPos(XOf(cursor_), (static_cast<int>(cursor_.line) - firstLine_) * LineHeight());
}

void LogPaneWindow::Paint() {
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(window_, &paint);
    RECT client{};
    GetClientRect(window_, &client);
    // Fills everything, which is why WM_ERASEBKGND does nothing: erasing first as well would
    // flicker.
    FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
    const HGDIOBJ old = SelectObject(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    // VisibleLines leaves out a line cut off at the bottom, so the loop goes past it; whatever
    // falls below the edge is clipped.
    const std::size_t end = std::min(
        text_.LineCount(), static_cast<std::size_t>(firstLine_) + VisibleLines() + 2);
    for (std::size_t line = static_cast<std::size_t>(firstLine_); line < end; ++line) {
        PaintLine(dc, line, static_cast<int>(line - static_cast<std::size_t>(firstLine_)) * LineHeight());
    }
    // The font must not stay selected in a device context that goes back to the system.
    SelectObject(dc, old);
    EndPaint(window_, &paint);
}

// The line, and its selected part in the selection's colours; a line break
// in the selection shows as a little room after the line.
void LogPaneWindow::PaintLine(HDC dc, std::size_t line, int top) const {
    const std::wstring text = LineAt(line);
    const int left = kTextMargin - scrolledX_;
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    // The entire line is drawn in the normal colours first; the selected part is then painted over
    // it.
    TextOutW(dc, left, top, text.c_str(), static_cast<int>(text.size()));
    if (!HasSelection()) return;
    const Place start = SelectionStart();
    const Place stop = SelectionEnd();
    if (line < start.line || line > stop.line) return;
    const std::size_t from = line == start.line ? start.column : 0;
    const std::size_t to = line == stop.line ? stop.column : text.size();
    const int x = left + WidthOf(std::wstring_view(text).substr(0, from));
    int right = left + WidthOf(std::wstring_view(text).substr(0, to));
    if (line != stop.line) right += asciiWidths_[' '];
    RECT selected{x, top, right, top + LineHeight()};
    FillRect(dc, &selected, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    const std::wstring_view part = std::wstring_view(text).substr(from, to - from);
    TextOutW(dc, x, top, part.data(), static_cast<int>(part.size()));
}

LRESULT LogPaneWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            Paint();
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_SIZE:
            // A new size changes how many lines and how much width fit, and so the range of both
            // offsets.
            UpdateScrollBars();
            return 0;
        case WM_SETFONT:
            FontChanged(reinterpret_cast<HFONT>(wParam));
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(font_);
        case WM_SETFOCUS:
            // The caret exists only between gaining and losing the focus. It is made hidden, so it
            // is placed before it is shown.
            CreateCaret(window_, nullptr, 1, LineHeight());
            PlaceCaret();
            ShowCaret(window_);
            return 0;
        case WM_KILLFOCUS:
            DestroyCaret();
            return 0;
        case WM_GETDLGCODE: {
            // Enter is a new line here, not the default button; Tab and
            // Escape are the dialog keys' own.
            const auto* asked = reinterpret_cast<const MSG*>(lParam);
            LRESULT code = DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
            if (asked != nullptr && asked->message == WM_KEYDOWN && asked->wParam == VK_RETURN) {
                code |= DLGC_WANTMESSAGE;
            }
            return code;
        }
        case WM_VSCROLL:
        case WM_HSCROLL: {
            const int bar = message == WM_VSCROLL ? SB_VERT : SB_HORZ;
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            info.fMask = SIF_ALL;
            // Asked of the system because the message itself carries only 16 bits of the thumb's
            // position, too few for a long log.
            GetScrollInfo(window_, bar, &info);
            const int line = bar == SB_VERT ? 1 : asciiWidths_['W'] * 2;
            const int page = static_cast<int>(info.nPage);
            int to = info.nPos;
            switch (LOWORD(wParam)) {
                case SB_LINEUP:
                    to -= line;
                    break;
                case SB_LINEDOWN:
                    to += line;
                    break;
                case SB_PAGEUP:
                    to -= page;
                    break;
                case SB_PAGEDOWN:
                    to += page;
                    break;
                case SB_THUMBTRACK:
                case SB_THUMBPOSITION:
                    to = info.nTrackPos;
                    break;
                case SB_TOP:
                    to = info.nMin;
                    break;
                case SB_BOTTOM:
                    // Beyond the last possible top line; Scroll cuts it back.
                    to = info.nMax;
                    break;
                default:
                    return 0;
            }
            Scroll(bar, to);
            return 0;
        }
        case WM_MOUSEWHEEL:
            // One notch is 120 and moves three lines; turning away from the user is positive and
            // scrolls up, hence the minus.
            Scroll(SB_VERT, firstLine_ - GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA * 3);
            return 0;
        case WM_LBUTTONDOWN:
            SetFocus(window_);
            // Keeps mouse moves coming when the pointer leaves the pane, so that a selection can
            // be drawn beyond its edge.
            SetCapture(window_);
            dragging_ = true;
            MoveTo(PlaceAt({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}), (wParam & MK_SHIFT) != 0);
            return 0;
        case WM_MOUSEMOVE:
            if (dragging_) MoveTo(PlaceAt({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}), true);
            return 0;
        case WM_LBUTTONUP:
            dragging_ = false;
            ReleaseCapture();
            return 0;
        case WM_LBUTTONDBLCLK:
            SelectWordAt(PlaceAt({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
            return 0;
        case WM_CONTEXTMENU: {
            POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            if (lParam == -1) {  // by keyboard: at the caret
                const RECT caret = ScreenRectOf(cursor_);
                at = {caret.left, caret.bottom};
            }
            ShowMenu(at);
            return 0;
        }
        case WM_KEYDOWN: {
            const bool control = Pressed(VK_CONTROL);
            const bool shift = Pressed(VK_SHIFT);
            if (control && wParam == 'A') {
                // Start 0 and end -1 select everything, by the same path an outside sender takes.
                SendMessageW(window_, EM_SETSEL, 0, -1);
            } else if (control && (wParam == 'C' || wParam == VK_INSERT)) {
                Copy();
            } else if ((control && wParam == 'X') || (shift && wParam == VK_DELETE)) {
                SendMessageW(window_, WM_CUT, 0, 0);
            } else if ((control && wParam == 'V') || (shift && wParam == VK_INSERT)) {
                Paste();
            } else if (wParam == VK_DELETE) {
                // With nothing selected, the next character is selected first, so that one routine
                // does all the erasing; at a line's end that is the break.
                if (!HasSelection()) MoveByKey(VK_RIGHT, false, true);
                EraseSelection();
                Changed();
            } else {
                MoveByKey(wParam, control, shift);
            }
            return 0;
        }
        case WM_CHAR: {
            const auto typed = static_cast<wchar_t>(wParam);
            if (typed == L'\r') {
                Type(L"\n");
            } else if (typed == L'\b') {
                if (!HasSelection()) MoveByKey(VK_LEFT, false, true);
                EraseSelection();
                // Control characters below the space are dropped here: Ctrl+C and the like also
                // arrive as WM_CHAR after their WM_KEYDOWN and would otherwise be typed.
                // Ctrl+Backspace arrives as 0x7F.
                Changed();
            } else if (typed >= L' ' && typed != 0x7F) {
                Type(std::wstring_view(&typed, 1));
            }
            return 0;
        }
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(std::min<std::size_t>(Length(), INT_MAX));
        case WM_GETTEXT: {
            if (wParam == 0) return 0;
            const std::wstring text = Text();
            // The buffer's size includes the closing zero: a size of 5 takes 4 characters. The
            // return value does not count the zero.
            const std::size_t copied = std::min<std::size_t>(text.size(), wParam - 1);
            auto* buffer = reinterpret_cast<wchar_t*>(lParam);
            std::copy(text.c_str(), text.c_str() + copied, buffer);
            buffer[copied] = L'\0';
            return static_cast<LRESULT>(copied);
        }
        case WM_SETTEXT:
            SetText(lParam != 0 ? reinterpret_cast<const wchar_t*>(lParam) : L"");
            return TRUE;
        case EM_SETSEL: {
            // As an edit box takes it: -1 as the start clears the selection,
            // -1 as the end is the text's end.
            const auto start = static_cast<long long>(static_cast<int>(wParam));
            const auto end = static_cast<long long>(static_cast<int>(lParam));
            if (start < 0) {
                Select(cursor_, cursor_);
                return 0;
            }
            // An end beyond the text is allowed; PlaceOf cuts it to the length.
            const std::size_t last = end < 0 ? Length() : static_cast<std::size_t>(end);
            Select(PlaceOf(static_cast<std::size_t>(start)), PlaceOf(last));
            return 0;
        }
        case EM_GETSEL: {
            const auto start = static_cast<DWORD>(OffsetOf(SelectionStart()));
            const auto end = static_cast<DWORD>(OffsetOf(SelectionEnd()));
            // Either pointer may be null. The full offsets go through the pointers, while the
            // return value has just 16 bits for each and stops at 65535.
            if (wParam != 0) *reinterpret_cast<DWORD*>(wParam) = start;
            if (lParam != 0) *reinterpret_cast<DWORD*>(lParam) = end;
            return MAKELRESULT(std::min<DWORD>(start, 0xFFFF), std::min<DWORD>(end, 0xFFFF));
        }
        case EM_CANUNDO:
            return FALSE;  // no undo of its own: Ctrl+Z takes the last run back
        case WM_COPY:
            Copy();
            return 0;
        case WM_CUT:
            Copy();
            EraseSelection();
            Changed();
            return 0;
        case WM_PASTE:
            Paste();
            return 0;
        case WM_CLEAR:
            EraseSelection();
            Changed();
            return 0;
        case WM_GETOBJECT:
            // UI Automation: a text with its lines, caret and selection.
            if (static_cast<LONG>(lParam) == kUiaRootObjectId) {
                return AnswerUiAutomation(window_, wParam, lParam);
            }
            // MSAA: a text whose value is all of it; the caret is the system's.
            return AccessibleObjectOf(
                window_, wParam, lParam,
                {os::WideForDisplay(AccessibleName(kGrowingControl)), L"", ROLE_SYSTEM_TEXT,
                 [this] { return Text(); }});
        default:
            return DefWindowProcW(window_, message, wParam, lParam);
    }
}

namespace {

// The pane's text as the user reads it, in UTF-8: a lone surrogate becomes
// the replacement character.
std::string PaneTextUtf8(HWND pane) {
    const LogPaneWindow* own = LogPaneWindow::Of(pane);
    if (own == nullptr) return {};
    const std::wstring wide = own->Text(L"\n");
    // WideCharToMultiByte treats a length of 0 as an error, so an empty text returns early.
    if (wide.empty()) return {};
    // The first call only asks for the size. With the length given outright no closing zero is
    // counted or written.
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size,
                        nullptr, nullptr);
    return text;
}

// Writes the bytes into the file, opened as `how` says (CREATE_NEW: only
// where nothing bears the name); the system's error code, or 0. A file
// made here is removed again after a failure.
DWORD WriteWholeFile(const std::wstring& path, DWORD how, const std::string& bytes) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, how,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    // Returns before the removal below, so with CREATE_NEW a file that already bore the name is
    // left alone.
    if (file == INVALID_HANDLE_VALUE) return GetLastError();
    DWORD error = 0;
    std::size_t done = 0;
    while (done < bytes.size() && error == 0) {
        DWORD written = 0;
        // WriteFile takes a 32-bit length, so a long text goes out in pieces of at most 16 MiB.
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 24));
        if (!WriteFile(file, bytes.data() + done, piece, &written, nullptr)) error = GetLastError();
        done += written;
    }
    if (error == 0 && !FlushFileBuffers(file)) error = GetLastError();
    // The handle is closed before the file is deleted, because it was opened without sharing and
    // would block that. The error code was saved earlier, as these calls can overwrite it.
    CloseHandle(file);
    if (error != 0) DeleteFileW(path.c_str());
    return error;
}

SavedLog Failed(DWORD error) {
    return {SavedLog::Result::Failed, os::ReasonText(static_cast<SystemError>(error))};
}

}  // namespace

// Without replace the file is created directly and a taken name is reported as such, so the caller
// can tell it from a failure. With replace the text goes to a second file first and takes the old
// one's place only when complete, so a failed write leaves the old file as it was.
SavedLog SaveLogPane(HWND pane, const std::string& path, bool replace) {
    const std::optional<std::wstring> wide = os::WideFromWtf8(path);
    if (!wide) return Failed(ERROR_INVALID_NAME);
    const std::string text = LogFileText(PaneTextUtf8(pane), "\r\n");
    if (!replace) {
        const DWORD error = WriteWholeFile(*wide, CREATE_NEW, text);
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) {
            return {SavedLog::Result::NameTaken, {}};
        }
        return error == 0 ? SavedLog{} : Failed(error);
    }
    // A file of a name of its own in the same folder, made by the system.
    const std::size_t nameStart = wide->find_last_of(L"\\");
    const std::wstring folder = nameStart == std::wstring::npos ? L"." : wide->substr(0, nameStart);
    wchar_t made[MAX_PATH + 1] = {};
    if (GetTempFileNameW(folder.c_str(), L"vel", 0, made) == 0) return Failed(GetLastError());
    const std::wstring beside = made;
    // GetTempFileNameW has already created the file, to reserve its name, so it is opened as an
    // existing one.
    if (const DWORD error = WriteWholeFile(beside, TRUNCATE_EXISTING, text); error != 0) {
        // Needed for the case where the file could not even be opened: WriteWholeFile then leaves
        // it in place.
        DeleteFileW(beside.c_str());
        return Failed(error);
    }
    if (!MoveFileExW(beside.c_str(), wide->c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // Read before DeleteFileW, which may set an error code of its own.
        const DWORD error = GetLastError();
        DeleteFileW(beside.c_str());
        return Failed(error);
    }
    return {};
}

}  // namespace velloran
