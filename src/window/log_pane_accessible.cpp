/*
 * Answers a screen reader's questions about the log pane by turning offsets into the whole text
 * into the pane's places (line and column) and back. The answers rest on a table of line starts,
 * which Refresh rebuilds when the pane's revision has moved on. OffsetOf, PlaceOf and
 * characterCount refresh it themselves, and the other text methods go through them. Changes of
 * selection and caret go to the pane's own Select, so no second copy of that state is kept here.
 */
#include "window/log_pane_accessible.h"

#include <QAccessible>
#include <algorithm>
#include <climits>

namespace velloran {

namespace {

// The log pane, and the main window as what it is to a screen reader: a
// window (a frame), not a bare piece of a window.
QAccessibleInterface* MakeFor(const QString& className, QObject* object) {
    // Returning nullptr tells Qt that this factory has nothing for the class, so that it goes on
    // looking elsewhere.
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    // Qt passes the meta-object's class name, which carries the namespace; without it the
    // comparison would fail.
    if (className == QLatin1String("velloran::LogPane")) {
        return new LogPaneAccessible(static_cast<LogPane*>(object));
    }
    if (className == QLatin1String("velloran::TForm1")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

void InstallLogPaneAccessibility() {
    // The static's initialiser runs on the first call only; later calls leave the factory as it
    // is.
    static const bool installed = [] {
        QAccessible::installFactory(MakeFor);
        return true;
    }();
    (void)installed;
}

LogPaneAccessible::LogPaneAccessible(LogPane* pane)
    : QAccessibleWidget(pane, QAccessible::EditableText) {}

void* LogPaneAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast comes before the conversion to void*: the text interface is the second base, so its
    // address differs from that of this object.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State LogPaneAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.multiLine = true;
    state.selectableText = true;
    state.focusable = true;
    return state;
}

// The lines' starts once per change of the text: a screen reader asks for
// many offsets of one text.
void LogPaneAccessible::Refresh() const {
    // revision_ starts at the largest value while the pane counts up from 0, so the first call
    // fills the table.
    if (revision_ == Pane()->Revision()) return;
    revision_ = Pane()->Revision();
    const std::size_t lines = Pane()->LineCount();
    starts_.assign(lines, 0);
    long long offset = 0;
    for (std::size_t line = 0; line < lines; ++line) {
        // Qt's offsets are int, so the sum runs in a wider type and a start beyond INT_MAX is held
        // there.
        starts_[line] = static_cast<int>(std::min<long long>(offset, INT_MAX));
        // The 1 is the line break: lines "ab", "" and "cde" start at 0, 3 and 4.
        offset += Pane()->LineAt(line).size() + 1;
    }
}

int LogPaneAccessible::OffsetOf(LogPane::Place place) const {
    Refresh();
    if (place.line >= starts_.size()) return characterCount();
    return starts_[place.line] + static_cast<int>(place.column);
}

LogPane::Place LogPaneAccessible::PlaceOf(int offset) const {
    Refresh();
    offset = std::clamp(offset, 0, characterCount());
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
    const auto line = static_cast<std::size_t>(after - starts_.begin() - 1);
    const qsizetype column =
        std::min<qsizetype>(offset - starts_[line], Pane()->LineAt(line).size());
    return {line, column};
}

int LogPaneAccessible::characterCount() const {
    Refresh();
    // The last line has no break after it: starts 0, 3, 4 and a last line "cde" make 7 characters.
    const std::size_t last = starts_.size() - 1;
    return starts_[last] + static_cast<int>(Pane()->LineAt(last).size());
}

QString LogPaneAccessible::text(int startOffset, int endOffset) const {
    // A negative end means up to the end of the text.
    if (endOffset < 0) endOffset = characterCount();
    const LogPane::Place from = PlaceOf(startOffset);
    const LogPane::Place to = PlaceOf(endOffset);
    QString text;
    for (std::size_t line = from.line; line <= to.line; ++line) {
        const QString shown = Pane()->LineAt(line);
        const qsizetype first = line == from.line ? from.column : 0;
        const qsizetype last = line == to.line ? to.column : shown.size();
        text += shown.mid(first, last - first);
        if (line != to.line) text += u'\n';
    }
    return text;
}

// Lines without going through the whole text; the rest as Qt counts it.
QString LogPaneAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
    if (boundaryType != QAccessible::LineBoundary) {
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset,
                                                      endOffset);
    }
    const LogPane::Place place = PlaceOf(offset);
    *startOffset = OffsetOf({place.line, 0});
    const QString line = Pane()->LineAt(place.line);
    *endOffset = *startOffset + static_cast<int>(line.size());
    const bool last = place.line + 1 >= Pane()->LineCount();
    if (!last) ++*endOffset;  // the line break belongs to its line
    return last ? line : line + u'\n';
}

void LogPaneAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || selectionCount() == 0) return;
    // The anchor may stand after the cursor when the selection was made backwards, so the two are
    // sorted.
    const int anchor = OffsetOf(Pane()->Anchor());
    const int cursor = OffsetOf(Pane()->Cursor());
    *startOffset = std::min(anchor, cursor);
    *endOffset = std::max(anchor, cursor);
}

int LogPaneAccessible::selectionCount() const {
    return Pane()->Anchor() == Pane()->Cursor() ? 0 : 1;
}

void LogPaneAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void LogPaneAccessible::removeSelection(int /*selectionIndex*/) {
    Pane()->Select(Pane()->Cursor(), Pane()->Cursor());
}

void LogPaneAccessible::setSelection(int /*selectionIndex*/, int startOffset, int endOffset) {
    // The start becomes the anchor and the end the cursor, so the caret ends up at endOffset.
    Pane()->Select(PlaceOf(startOffset), PlaceOf(endOffset));
}

int LogPaneAccessible::cursorPosition() const {
    return OffsetOf(Pane()->Cursor());
}

void LogPaneAccessible::setCursorPosition(int position) {
    const LogPane::Place place = PlaceOf(position);
    Pane()->Select(place, place);
}

QRect LogPaneAccessible::characterRect(int offset) const {
    const QRect inViewport = Pane()->RectOf(PlaceOf(offset));
    // The pane answers in viewport coordinates, while accessibility works in screen coordinates;
    // only the corner needs mapping, the size stays.
    return QRect(Pane()->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
}

int LogPaneAccessible::offsetAtPoint(const QPoint& point) const {
    return OffsetOf(Pane()->PlaceNear(Pane()->viewport()->mapFromGlobal(point)));
}

void LogPaneAccessible::scrollToSubstring(int startIndex, int /*endIndex*/) {
    const LogPane::Place place = PlaceOf(startIndex);
    Pane()->Select(place, place);
}

QString LogPaneAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offset;
    return {};
}

}  // namespace velloran
