#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <QTimer>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "window_logic/velloran_window_logic.h"

class QMenu;

namespace velloran {

// The log pane: a text box the user may type into, select and copy from,
// that does not wrap its lines and holds a million of them in little more
// than their bytes (LogText). Only the lines on screen are turned into text
// and drawn, so a long log costs nothing while it scrolls, and selecting all
// of it is instant. Logged lines go to the end, each on a line of its own.
class LogPane : public QAbstractScrollArea {
    Q_OBJECT

public:
    // A place in the text: a line, and a character of that line as shown.
    struct Place {
        std::size_t line = 0;
        qsizetype column = 0;

        auto operator<=>(const Place&) const = default;
    };

    explicit LogPane(QWidget* parent = nullptr);

    // Lines each ended by "\n", in the file-name encoding, for the end of
    // the pane; the cursor follows them there.
    void AppendLogLines(const std::string& lines);

    // The whole text, lines joined by "\n".
    QString Text() const;
    void SetText(const QString& text);
    void Clear();
    std::size_t LineCount() const { return text_.LineCount(); }
    // The selected text; empty when nothing is selected.
    QString SelectedText() const;
    Place Cursor() const { return cursor_; }

    void SelectAll();
    // Selects from anchor to cursor (the cursor's end is where it stands);
    // the pane scrolls to the cursor.
    void Select(Place anchor, Place cursor);
    Place Anchor() const { return anchor_; }
    // A line as it shows, and where a place of it stands in the viewport.
    QString LineAt(std::size_t line) const { return LineText(line); }
    QRect RectOf(Place place) const;
    // The place nearest a point of the viewport.
    Place PlaceNear(QPoint point) const { return PlaceAt(point); }
    // Grows with every change of the text, so that those who keep what
    // they learnt of it know when it no longer holds.
    std::uint64_t Revision() const { return revision_; }
    void Copy() const;
    void Cut();
    void Paste();
    // What the user types: replaces the selection, "\n" starts a new line.
    void Type(const QString& text);
    void MoveCursorToEnd();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QString LineText(std::size_t line) const;
    int LineHeight() const;
    int TextLeft() const;
    int WidthOf(QStringView text) const;
    int Advance(char16_t c) const;
    int EstimatedWidth(std::string_view line) const;
    Place PlaceAt(QPoint point) const;
    QPoint PointOf(Place place) const;
    bool HasSelection() const { return anchor_ != cursor_; }
    Place SelectionStart() const { return std::min(anchor_, cursor_); }
    Place SelectionEnd() const { return std::max(anchor_, cursor_); }
    QString TextBetween(Place from, Place to) const;
    void EraseSelection();
    void MoveTo(Place place, bool keepAnchor);
    void MoveByKey(int key, Qt::KeyboardModifiers modifiers);
    void UpdateScrollBars();
    void EnsureCursorVisible();
    void RestartBlink();
    void Changed();
    void CursorMoved();

    LogText text_;
    std::uint64_t revision_ = 0;
    Place cursor_;
    Place anchor_;
    int widest_ = 0;  // the widest line's width in pixels, as far as known
    bool cursorShown_ = true;
    QTimer blink_;
    // The width of each character met, for the widths of lines as they
    // come: plain ASCII in a table (0 until measured), the rest by code.
    mutable std::array<int, 128> asciiAdvances_{};
    mutable std::unordered_map<char16_t, int> advances_;
};

}  // namespace velloran
