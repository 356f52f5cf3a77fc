/*
 * Shows and edits text that text_ holds as lines of bytes, decoding a line when it is drawn,
 * measured or edited. Keys, mouse, menu, input method and drops all end in a few methods: Type()
 * and EraseSelection() change the text, MoveTo() moves the caret. The selection lies between
 * anchor_ and cursor_, whose columns count UTF-16 units of the decoded line. Text and caret are
 * changed first, then Changed() brings scroll bars, view and assistive technology up to date. The
 * vertical scroll bar counts lines, the horizontal one pixels.
 */
#include "window/log_pane.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <vector>

#include "window/byte_text.h"
#include "window/log_pane_accessible.h"
#include "window_logic/velloran_window_logic.h"

namespace velloran {

namespace {

// The room left of the text, as a text box leaves it.
constexpr int kTextMargin = 4;

bool IsWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// Line breaks of any system as the pane's own.
QString WithLineFeeds(QString text) {
    // Pairs go first: the other way round, "a\r\nb" would end up with two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

}  // namespace

LogPane::LogPane(QWidget* parent) : QAbstractScrollArea(parent) {
    InstallLogPaneAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    // Bars that are always there keep the viewport's size independent of the text, so setting
    // their ranges cannot change the size the ranges were worked out from.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const int flash = QApplication::cursorFlashTime();
    // The flash time covers a whole cycle, on and off, while the timer toggles once per tick: 1000
    // ms gives an interval of 500.
    blink_.setInterval(flash > 0 ? flash / 2 : 500);
    connect(&blink_, &QTimer::timeout, this, [this] {
        cursorShown_ = !cursorShown_;
        viewport()->update();
    });
    UpdateScrollBars();
}

QString LogPane::LineText(std::size_t line) const {
    return FromBytes(text_.Line(line));
}

int LogPane::LineHeight() const {
    // At least 1, because rows and pages are found by dividing by it.
    return std::max(1, fontMetrics().lineSpacing());
}

int LogPane::TextLeft() const {
    // Negative once the text is scrolled further than the margin: at a scroll value of 30 the text
    // starts at -26.
    return kTextMargin - horizontalScrollBar()->value();
}

int LogPane::WidthOf(QStringView text) const {
    return fontMetrics().horizontalAdvance(text.toString());
}

// Gives the width of one UTF-16 unit, from an array for low codes and a map for the others, and
// measures it on first use. A 0 in the array means not measured yet.
int LogPane::Advance(char16_t c) const {
    int* known = nullptr;
    if (c < asciiAdvances_.size()) {
        known = &asciiAdvances_[c];
    } else if (const auto found = advances_.find(c); found != advances_.end()) {
        known = &found->second;
    }
    if (known != nullptr && *known > 0) return *known;
    // A width of 0 would read as not measured and be worked out again each time, so the least is
    // 1.
    const int width = std::max(1, fontMetrics().horizontalAdvance(QChar(c)));
    if (known != nullptr) {
        *known = width;
    } else {
        advances_.emplace(c, width);
    }
    return width;
}

// A line's width from the widths of its characters, kept once measured:
// cheap enough for every logged line, close enough for the scroll range.
int LogPane::EstimatedWidth(std::string_view line) const {
    int width = 0;
    for (const char c : line) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for ASCII without
        // the cast.
        if (static_cast<unsigned char>(c) >= 0x80) {
            // The sum starts again over the decoded line, as one character may take several bytes.
            // Without the reset the a in "aé" would count twice.
            width = 0;
            for (const QChar wide : FromBytes(line)) width += Advance(wide.unicode());
            return width;
        }
        width += Advance(static_cast<char16_t>(c));
    }
    return width;
}

void LogPane::AppendLogLines(const std::string& lines) {
    if (lines.empty()) return;
    // The last line before the append; measuring starts there, since the new text may continue it.
    const std::size_t first = text_.LineCount() - 1;
    // Assistive technology learns what came, and where.
    const bool told = QAccessible::isActive();
    // Taken before the append, because it marks where the new text begins. The line is decoded
    // only if someone is listening.
    const qsizetype lastLength = told ? LineText(first).size() : 0;
    text_.AppendLines(lines);
    for (std::size_t line = first; line < text_.LineCount(); ++line) {
        widest_ = std::max(widest_, EstimatedWidth(text_.Line(line)));
    }
    // Moves both ends of the selection, so new log lines drop whatever was selected, and Changed()
    // then scrolls down to them.
    MoveCursorToEnd();
    Changed();
    if (told) {
        auto* accessible = static_cast<LogPaneAccessible*>(QAccessible::queryAccessibleInterface(this));
        const int at = accessible->OffsetOf({first, lastLength});
        QAccessibleTextInsertEvent inserted(this, at, accessible->text(at, -1));
        QAccessible::updateAccessibility(&inserted);
    }
}

QString LogPane::Text() const {
    return TextBetween({0, 0}, {text_.LineCount() - 1, LineText(text_.LineCount() - 1).size()});
}

void LogPane::SetText(const QString& text) {
    // Also puts the caret at the start, where it stays; AppendLogLines() leaves it at the end
    // instead.
    Clear();
    std::vector<std::string> lines;
    for (const QString& line : WithLineFeeds(text).split(u'\n')) lines.push_back(ToBytes(line));
    // Takes the place of the one line that a cleared text has. Even an empty text splits into one
    // empty line, so there is always something to put there.
    text_.ReplaceLines(0, 1, lines);
    for (const std::string& line : lines) widest_ = std::max(widest_, EstimatedWidth(line));
    Changed();
}

void LogPane::Clear() {
    text_.Clear();
    // Edits can only raise widest_; it starts again from 0 here and on a change of font.
    widest_ = 0;
    cursor_ = anchor_ = {};
    Changed();
}

QString LogPane::SelectedText() const {
    return HasSelection() ? TextBetween(SelectionStart(), SelectionEnd()) : QString();
}

QString LogPane::TextBetween(Place from, Place to) const {
    if (from.line == to.line) return LineText(from.line).mid(from.column, to.column - from.column);
    QString text = LineText(from.line).mid(from.column);
    for (std::size_t line = from.line + 1; line < to.line; ++line) {
        text += u'\n';
        text += LineText(line);
    }
    text += u'\n';
    text += LineText(to.line).left(to.column);
    return text;
}

void LogPane::SelectAll() {
    // Sets the anchor too, so the anchor goes to the start only afterwards. The view is not
    // scrolled, and the user keeps the place being read.
    MoveCursorToEnd();
    anchor_ = {};
    CursorMoved();
    viewport()->update();
}

void LogPane::Select(Place anchor, Place cursor) {
    anchor_ = anchor;
    MoveTo(cursor, true);
}

QRect LogPane::RectOf(Place place) const {
    const QString line = LineText(place.line);
    // At the end of a line there is no character to measure, and the rectangle is 1 pixel wide,
    // like the caret.
    const int width = place.column < line.size() ? Advance(line[place.column].unicode()) : 1;
    return {PointOf(place), QSize(width, LineHeight())};
}

void LogPane::MoveCursorToEnd() {
    const std::size_t last = text_.LineCount() - 1;
    cursor_ = anchor_ = {last, LineText(last).size()};
}

void LogPane::Copy() const {
    // Without a selection the clipboard keeps what it had.
    if (HasSelection()) QGuiApplication::clipboard()->setText(SelectedText());
}

void LogPane::Cut() {
    Copy();
    EraseSelection();
    Changed();
}

void LogPane::Paste() {
    // Through Type(), a paste replaces the selection and has its line breaks converted.
    Type(QGuiApplication::clipboard()->text());
}

// Leaves Changed() to the caller, so that Type() can erase and insert with a single update at the
// end.
void LogPane::EraseSelection() {
    if (!HasSelection()) return;
    const Place start = SelectionStart();
    const Place end = SelectionEnd();
    const std::u16string joined =
        JoinAround(LineText(start.line).toStdU16String(), static_cast<std::size_t>(start.column),
                   LineText(end.line).toStdU16String(), static_cast<std::size_t>(end.column));
    text_.ReplaceLines(start.line, end.line - start.line + 1,
                       {ToBytes(QString::fromStdU16String(joined))});
    // The old end may lie on a line that is gone now; the start still exists.
    cursor_ = anchor_ = start;
}

void LogPane::Type(const QString& typed) {
    // Has to come before the caret's line is read, since it may change both the line and the
    // caret.
    EraseSelection();
    const TypedLines typedLines =
        TypeInto(LineText(cursor_.line).toStdU16String(),
                 {cursor_.line, static_cast<std::size_t>(cursor_.column)},
                 WithLineFeeds(typed).toStdU16String());
    std::vector<std::string> lines;
    for (const std::u16string& piece : typedLines.lines) {
        lines.push_back(ToBytes(QString::fromStdU16String(piece)));
        widest_ = std::max(widest_, EstimatedWidth(lines.back()));
    }
    // The caret's line goes out and all pieces come in at its index, so cursor_ may move only
    // after this.
    text_.ReplaceLines(cursor_.line, 1, lines);
    cursor_ = {typedLines.caret.line, static_cast<qsizetype>(typedLines.caret.column)};
    anchor_ = cursor_;
    Changed();
}

// With keepAnchor the selection stretches from the old anchor to the new place; without it the
// selection is gone. The text stays the same, so revision_ is not raised.
void LogPane::MoveTo(Place place, bool keepAnchor) {
    cursor_ = place;
    if (!keepAnchor) anchor_ = place;
    CursorMoved();
    EnsureCursorVisible();
    RestartBlink();
    viewport()->update();
}

void LogPane::MoveByKey(int key, Qt::KeyboardModifiers modifiers) {
    static const std::pair<int, CaretKey> kKeys[] = {
        {Qt::Key_Left, CaretKey::Left},     {Qt::Key_Right, CaretKey::Right},
        {Qt::Key_Up, CaretKey::Up},         {Qt::Key_Down, CaretKey::Down},
        {Qt::Key_PageUp, CaretKey::PageUp}, {Qt::Key_PageDown, CaretKey::PageDown},
        {Qt::Key_Home, CaretKey::Home},     {Qt::Key_End, CaretKey::End}};
    const auto found = std::find_if(std::begin(kKeys), std::end(kKeys),
                                    [&](const auto& known) { return known.first == key; });
    if (found == std::end(kKeys)) return;
    // Whole lines that fit: a height of 205 with lines of 20 gives a page of 10. A very low pane
    // still moves by 1.
    const auto page = static_cast<std::size_t>(std::max(1, viewport()->height() / LineHeight()));
    // Line lengths are handed over as a function, so a line is decoded only when its length is
    // asked for.
    const TextPlace to = CaretAfterKey(
        {cursor_.line, static_cast<std::size_t>(cursor_.column)}, found->second,
        modifiers & Qt::ControlModifier, page, text_.LineCount(),
        [this](std::size_t line) { return static_cast<std::size_t>(LineText(line).size()); });
    MoveTo({to.line, static_cast<qsizetype>(to.column)}, modifiers & Qt::ShiftModifier);
}

void LogPane::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::SelectAll) {
        SelectAll();
    } else if (event == QKeySequence::Copy) {
        Copy();
    } else if (event == QKeySequence::Cut) {
        Cut();
    } else if (event == QKeySequence::Paste) {
        Paste();
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Type(QStringLiteral("\n"));
    } else if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        // With nothing selected, a step with Shift keeps the anchor and so selects what lies
        // beside the caret. The erasure below then serves both cases.
        if (!HasSelection())
            MoveByKey(event->key() == Qt::Key_Backspace ? Qt::Key_Left : Qt::Key_Right,
                      Qt::ShiftModifier);
        EraseSelection();
        Changed();
    } else if (const int key = event->key(); key == Qt::Key_Left || key == Qt::Key_Right ||
                                             key == Qt::Key_Up || key == Qt::Key_Down ||
                                             key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
                                             key == Qt::Key_Home || key == Qt::Key_End) {
        MoveByKey(key, event->modifiers());
    } else if (const QString text = event->text();
               !text.isEmpty() && text.front().isPrint() &&
               !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // Only printable text without Ctrl or Alt arrives here, so unused key combinations leave
        // no characters in the text.
        Type(text);
    } else {
        QAbstractScrollArea::keyPressEvent(event);
        // Leaves before accept(), so that the base class decides and a key without use here can go
        // on to the parent.
        return;
    }
    event->accept();
}

LogPane::Place LogPane::PlaceAt(QPoint point) const {
    const std::size_t last = text_.LineCount() - 1;
    const int row = std::max(0, point.y()) / LineHeight();
    const std::size_t line =
        std::min(last, static_cast<std::size_t>(verticalScrollBar()->value() + row));
    const QString text = LineText(line);
    const int x = point.x() - TextLeft();
    // The first column whose left edge lies past the middle of the click.
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {
        // Rounded up so that the search ends: with low 3 and high 4 it tries 4, while rounding
        // down would give 3 again and again once low is set to it.
        const qsizetype middle = (low + high + 1) / 2;
        // The start of the line is measured as a whole, as in PointOf(), so that the caret appears
        // where the click was placed.
        const int edge = WidthOf(QStringView(text).left(middle));
        const int before = WidthOf(QStringView(text).left(middle - 1));
        // A click on the right half of a character goes behind it: with edges at 10 and 18 the
        // middle is 14, so x = 14 lands after the character and x = 13 before it.
        if ((edge + before) / 2 <= x) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return {line, low};
}

QPoint LogPane::PointOf(Place place) const {
    const int x = TextLeft() + WidthOf(QStringView(LineText(place.line)).left(place.column));
    const int y = (static_cast<int>(place.line) - verticalScrollBar()->value()) * LineHeight();
    return {x, y};
}

void LogPane::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        MoveTo(PlaceAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void LogPane::mouseMoveEvent(QMouseEvent* event) {
    // Dragging below the lower edge gives lines further down, up to the last, and MoveTo() scrolls
    // to them.
    if (event->buttons() & Qt::LeftButton) MoveTo(PlaceAt(event->position().toPoint()), true);
}

void LogPane::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const Place place = PlaceAt(event->position().toPoint());
    const auto [start, end] =
        WordAround(LineText(place.line).toStdU16String(), static_cast<std::size_t>(place.column),
                   [](char16_t c) { return IsWordCharacter(QChar(c)); });
    anchor_ = {place.line, static_cast<qsizetype>(start)};
    cursor_ = {place.line, static_cast<qsizetype>(end)};
    viewport()->update();
}

void LogPane::contextMenuEvent(QContextMenuEvent* event) {
    // May live on the stack, because exec() returns only when the menu has closed.
    QMenu menu(this);
    const auto words = [](UiText id) { return FromBytes(TextOf(id)); };
    menu.addAction(words(UiText::Cut), this, &LogPane::Cut)->setEnabled(HasSelection());
    menu.addAction(words(UiText::Copy), this, &LogPane::Copy)->setEnabled(HasSelection());
    menu.addAction(words(UiText::Paste), this, &LogPane::Paste)
        ->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    menu.addAction(words(UiText::Delete), this,
                   [this] {
                       EraseSelection();
                       Changed();
                   })
        ->setEnabled(HasSelection());
    menu.addSeparator();
    menu.addAction(words(UiText::SelectAll), this, &LogPane::SelectAll);
    menu.exec(event->globalPos());
}

void LogPane::inputMethodEvent(QInputMethodEvent* event) {
    // Only committed text goes into the pane; an event that carries nothing but text still being
    // composed changes nothing.
    if (!event->commitString().isEmpty()) Type(event->commitString());
    event->accept();
}

QVariant LogPane::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
        case Qt::ImEnabled:
            return true;
        case Qt::ImCursorRectangle:
            return QRect(PointOf(cursor_), QSize(1, LineHeight()));
        case Qt::ImSurroundingText:
            return LineText(cursor_.line);
        case Qt::ImCursorPosition:
            // The surrounding text given above is the caret's line alone, so the column within
            // that line is the matching position.
            return static_cast<int>(cursor_.column);
        default:
            return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void LogPane::focusInEvent(QFocusEvent* event) {
    RestartBlink();
    QAbstractScrollArea::focusInEvent(event);
}

void LogPane::focusOutEvent(QFocusEvent* event) {
    blink_.stop();
    // paintEvent() draws the caret only with the focus, so a repaint is needed to take it away.
    viewport()->update();
    QAbstractScrollArea::focusOutEvent(event);
}

void LogPane::dragEnterEvent(QDragEnterEvent* event) {
    // Without acceptance here Qt sends no drop, so a drag without text is turned away at once.
    if (event->mimeData()->hasText()) event->acceptProposedAction();
}

void LogPane::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasText()) event->acceptProposedAction();
}

void LogPane::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasText()) return;
    // The anchor moves along, which clears the selection; otherwise Type() would replace the
    // selected text instead of inserting at the drop.
    MoveTo(PlaceAt(event->position().toPoint()), false);
    Type(event->mimeData()->text());
    event->acceptProposedAction();
}

void LogPane::RestartBlink() {
    cursorShown_ = true;
    // Starting a running timer begins its interval anew, so the caret stays visible for a full
    // interval after each move or edit.
    if (hasFocus()) blink_.start();
}

// The caret's place, for assistive technology.
void LogPane::CursorMoved() {
    if (!QAccessible::isActive()) return;
    auto* accessible = static_cast<LogPaneAccessible*>(QAccessible::queryAccessibleInterface(this));
    QAccessibleTextCursorEvent moved(this, accessible->OffsetOf(cursor_));
    QAccessible::updateAccessibility(&moved);
}

void LogPane::Changed() {
    ++revision_;
    CursorMoved();
    // The ranges come before the scrolling: a scroll bar limits its value to its range, so a caret
    // on a newly added line could not be reached with the old one.
    UpdateScrollBars();
    EnsureCursorVisible();
    RestartBlink();
    viewport()->update();
}

// Widths measured in another font no longer hold.
void LogPane::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() != QEvent::FontChange) return;
    // In the array a 0 means not measured; in the map a missing entry does.
    asciiAdvances_.fill(0);
    advances_.clear();
    widest_ = 0;
    for (std::size_t line = 0; line < text_.LineCount(); ++line) {
        widest_ = std::max(widest_, EstimatedWidth(text_.Line(line)));
    }
    Changed();
}

void LogPane::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void LogPane::UpdateScrollBars() {
    const int lines = std::max(1, viewport()->height() / LineHeight());
    const auto count = static_cast<int>(std::min<std::size_t>(text_.LineCount(), INT_MAX));
    // The last line stops at the lower edge: with 100 lines and room for 20 the range is 0 to 80,
    // and with fewer lines than fit it is 0 to 0.
    verticalScrollBar()->setRange(0, std::max(0, count - lines));
    verticalScrollBar()->setPageStep(lines);
    verticalScrollBar()->setSingleStep(1);
    const int room = viewport()->width();
    // Leaves a margin on both sides: a widest line of 500 in a viewport of 300 gives 500 + 8 - 300
    // = 208.
    horizontalScrollBar()->setRange(0, std::max(0, widest_ + 2 * kTextMargin - room));
    horizontalScrollBar()->setPageStep(room);
    horizontalScrollBar()->setSingleStep(std::max(1, fontMetrics().averageCharWidth() * 2));
}

void LogPane::EnsureCursorVisible() {
    const int lines = std::max(1, viewport()->height() / LineHeight());
    const auto line = static_cast<int>(cursor_.line);
    QScrollBar& vertical = *verticalScrollBar();
    if (line < vertical.value()) vertical.setValue(line);
    if (line >= vertical.value() + lines) vertical.setValue(line - lines + 1);
    // Measured from the start of the text without the margin, and so on the same scale as the
    // scroll value.
    const int x = WidthOf(QStringView(LineText(cursor_.line)).left(cursor_.column));
    QScrollBar& horizontal = *horizontalScrollBar();
    const int room = viewport()->width() - 2 * kTextMargin;
    if (x < horizontal.value()) horizontal.setValue(x);
    if (x > horizontal.value() + room) horizontal.setValue(x - room);
}

void LogPane::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(viewport());
    const QPalette& colors = palette();
    const QFontMetrics metrics = fontMetrics();
    const int height = LineHeight();
    const auto first = static_cast<std::size_t>(verticalScrollBar()->value());
    // Two rows more than fit whole, so that a line cut off at the lower edge is drawn too: a
    // height of 205 with lines of 20 gives 12 rows.
    const std::size_t end = std::min(
        text_.LineCount(), first + static_cast<std::size_t>(viewport()->height() / height + 2));
    const Place start = SelectionStart();
    const Place stop = SelectionEnd();
    painter.setPen(colors.color(QPalette::Text));
    for (std::size_t line = first; line < end; ++line) {
        const QString text = LineText(line);
        const int y = static_cast<int>(line - first) * height;
        painter.drawText(TextLeft(), y + metrics.ascent(), text);
        if (!HasSelection() || line < start.line || line > stop.line) continue;
        // The selected part in the selection's colours; a line break in the
        // selection shows as a little room after the line.
        const qsizetype from = line == start.line ? start.column : 0;
        const qsizetype to = line == stop.line ? stop.column : text.size();
        const int left = TextLeft() + WidthOf(QStringView(text).left(from));
        int right = TextLeft() + WidthOf(QStringView(text).left(to));
        if (line != stop.line) right += metrics.averageCharWidth();
        const QRect selected(left, y, right - left, height);
        painter.fillRect(selected, colors.color(QPalette::Highlight));
        painter.save();
        // The whole line is drawn again at the same position and clipped to the selection, so the
        // characters stay exactly where they were, even where the edge cuts through one.
        painter.setClipRect(selected);
        painter.setPen(colors.color(QPalette::HighlightedText));
        painter.drawText(TextLeft(), y + metrics.ascent(), text);
        // Without this the next line would be drawn with the selection's pen and clip.
        painter.restore();
    }
    // Drawn last, so that neither text nor selection covers it, and only if its line is among
    // those just drawn.
    if (hasFocus() && cursorShown_ && cursor_.line >= first && cursor_.line < end) {
        const QPoint at = PointOf(cursor_);
        painter.fillRect(QRect(at.x(), at.y(), 1, height), colors.color(QPalette::Text));
    }
}

}  // namespace velloran
