#pragma once

#include <QSize>
#include <QWidget>

#include "window_logic/velloran_window_logic.h"

namespace velloran {

// The window's controls below its menu bar, at the layout's places. The
// growing control (the log pane) takes what the content gains beyond its
// size at the layout's window size; the others keep their places and
// sizes. The content is never smaller than its controls: a window smaller
// than that scrolls it.
class FormContent : public QWidget {
public:
    explicit FormContent(QWidget* parent) : QWidget(parent) {}

    // The control that grows, at its layout place.
    void Arrange(QWidget* growing, const ScreenRect& place);
    // The content's size when the window has its layout's size.
    void SetBaseSize(QSize base);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Place();

    QWidget* growing_ = nullptr;
    ScreenRect place_;
    QSize base_;
};

}  // namespace velloran
