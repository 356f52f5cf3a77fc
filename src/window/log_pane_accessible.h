#pragma once

#include <QAccessibleWidget>
#include <cstdint>
#include <limits>
#include <vector>

#include "window/log_pane.h"

namespace velloran {

// What assistive technology (a screen reader through AT-SPI) learns of the
// log pane: an editable text of many lines with its name, its whole text
// and any part of it, its lines, its caret and selection, and where each
// character stands on the screen. Offsets count the characters of the
// whole text, the lines joined by "\n".
class LogPaneAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LogPaneAccessible(LogPane* pane);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    int OffsetOf(LogPane::Place place) const;
    LogPane::Place PlaceOf(int offset) const;

private:
    LogPane* Pane() const { return static_cast<LogPane*>(widget()); }
    void Refresh() const;

    // Where each line starts, learnt at the pane's revision.
    mutable std::vector<int> starts_;
    mutable std::uint64_t revision_ = std::numeric_limits<std::uint64_t>::max();
};

// Makes the log pane and the main window known to Qt's accessibility, once
// per program.
void InstallLogPaneAccessibility();

}  // namespace velloran
