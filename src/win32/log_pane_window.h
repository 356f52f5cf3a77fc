#pragma once

#include <windows.h>

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "window_logic/velloran_window_logic.h"

namespace velloran {

// The log pane's window (log_pane.h): its lines, caret and selection, its
// drawing, keys and mouse. What assistive technology asks of it goes
// through the same places and offsets.
class LogPaneWindow {
public:
    // A place in the text: a line, and a UTF-16 unit of that line as shown.
    struct Place {
        std::size_t line = 0;
        std::size_t column = 0;

        auto operator<=>(const Place&) const = default;
    };

    explicit LogPaneWindow(HWND window);
    ~LogPaneWindow();
    LogPaneWindow(const LogPaneWindow&) = delete;
    LogPaneWindow& operator=(const LogPaneWindow&) = delete;

    // The pane's object of its window; null for any other window.
    static LogPaneWindow* Of(HWND window);
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND Handle() const { return window_; }
    void AppendLines(std::string_view lines);

    std::size_t LineCount() const { return text_.LineCount(); }
    // A line as it shows.
    std::wstring LineAt(std::size_t line) const;
    // The whole text, its lines joined by CR LF, or "\n" for the file.
    std::wstring Text(std::wstring_view lineBreak = L"\r\n") const;
    // The text between two offsets of the CR LF text.
    std::wstring Slice(std::size_t start, std::size_t end) const;
    Place Cursor() const { return cursor_; }
    Place Anchor() const { return anchor_; }
    // Selects from anchor to cursor, the caret at the cursor, in view.
    void Select(Place anchor, Place cursor);
    // Offsets of the whole text as WM_GETTEXT gives it (CR LF, two units).
    std::size_t OffsetOf(Place place) const;
    Place PlaceOf(std::size_t offset) const;
    std::size_t Length() const;
    // Scrolls the place into view, the selection as it is.
    void ScrollTo(Place place);
    // The first and the last line in view.
    std::size_t FirstVisibleLine() const { return static_cast<std::size_t>(firstLine_); }
    std::size_t LastVisibleLine() const;
    // Where a place stands in screen pixels, a character wide.
    RECT ScreenRectOf(Place place) const;
    Place PlaceAtScreen(POINT point) const;

private:
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();
    void PaintLine(HDC dc, std::size_t line, int top) const;
    int LineHeight() const { return lineHeight_; }
    int VisibleLines() const;
    int WidthOf(std::wstring_view text) const;
    int EstimatedWidth(std::string_view line) const;
    int XOf(Place place) const;
    Place PlaceAt(POINT point) const;
    bool HasSelection() const { return anchor_ != cursor_; }
    Place SelectionStart() const { return anchor_ < cursor_ ? anchor_ : cursor_; }
    Place SelectionEnd() const { return anchor_ < cursor_ ? cursor_ : anchor_; }
    std::wstring TextBetween(Place from, Place to, std::wstring_view lineBreak) const;
    void MoveTo(Place place, bool keepAnchor);
    void MoveByKey(WPARAM key, bool control, bool shift);
    void Type(std::wstring_view typed);
    void EraseSelection();
    void Copy() const;
    void Paste();
    void SetText(std::wstring_view text);
    void ShowMenu(POINT at);
    void FontChanged(HFONT font);
    void Changed();
    void UpdateScrollBars();
    void Scroll(int bar, int to);
    void EnsureCursorVisible();
    void PlaceCaret() const;
    void SelectWordAt(Place place);
    void RefreshStarts() const;

    HWND window_;
    HDC measure_;  // a memory picture in the font, for text widths
    LogText text_;
    std::uint64_t revision_ = 0;
    Place cursor_;
    Place anchor_;
    HFONT font_ = nullptr;
    int lineHeight_ = 13;
    int widest_ = 0;      // the widest line's width in pixels, as far as known
    int firstLine_ = 0;   // the first line in view
    int scrolledX_ = 0;   // pixels scrolled sideways
    bool dragging_ = false;
    // What each scroll bar was set to: its maximum, page and position.
    int verticalShown_[3] = {-1, -1, -1};
    int horizontalShown_[3] = {-1, -1, -1};
    // The width of each ASCII character, measured in the font once.
    int asciiWidths_[128] = {};
    // Where each line starts in the CR LF text, learnt at a revision.
    mutable std::vector<std::size_t> starts_;
    mutable std::uint64_t startsRevision_ = UINT64_MAX;
};

}  // namespace velloran
