// The window's frame: its window classes, its place and size on the screen
// (kept between starts, never smaller than the layout), its density, and
// the scrolling of its controls where the screen is smaller than they are.
#include <algorithm>

#include "core/os/windows/wide_text.h"
#include "win32/controls.h"
#include "win32/dpi.h"
#include "win32/main_form.h"

namespace velloran {

namespace {

constexpr wchar_t kFormClass[] = L"VelloranForm";
constexpr wchar_t kContentClass[] = L"VelloranContent";

ScreenRect WorkAreaOf(const ScreenRect& place) {
    const RECT rect{place.left, place.top, place.left + place.width, place.top + place.height};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    return {work.left, work.top, work.right - work.left, work.bottom - work.top};
}

ScreenRect FrameOf(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    return {frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top};
}

}  // namespace

void TForm1::MakeFrame() {
    // The window's icon is the program's first icon resource.
    RegisterWindowClass(kFormClass, LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1)));
    RegisterWindowClass(kContentClass, nullptr);
    window_ = CreateWindowExW(WS_EX_ACCEPTFILES | WS_EX_CONTROLPARENT, kFormClass,
                              os::WideForDisplay(kFormCaption).c_str(),
                              WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL | WS_CLIPCHILDREN,
                              kFormPlace.left, kFormPlace.top, kFormPlace.width, kFormPlace.height,
                              nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FormProcedure));
    content_ = CreateWindowExW(WS_EX_CONTROLPARENT, kContentClass, L"",
                               WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 0, window_,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(content_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(content_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ContentProcedure));
    dpi_ = DpiOf(window_);
}

// The layout's place at the window's density, with the menu bar's height
// added so that the controls keep theirs.
ScreenRect TForm1::LayoutPlace() const {
    ScreenRect place = Scaled(kFormPlace, dpi_);
    place.height += GetSystemMetrics(SM_CYMENU);
    return place;
}

// Where the window was left at the last start, else the layout's place;
// inside the free area of the screen there (a small or scaled screen).
void TForm1::PlaceOnItsScreen() {
    const ScreenRect place = logic_.OpeningPlace(LayoutPlace(), WorkAreaOf);
    SetWindowPos(window_, nullptr, place.left, place.top, place.width, place.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// The frame it had before it was maximised or minimised, where it was.
void TForm1::KeepPlace() {
    if (!IsZoomed(window_) && !IsIconic(window_)) {
        logic_.KeepFormPlace(FrameOf(window_));
        return;
    }
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(window_, &placement);
    // The normal place counts from the work area's corner.
    const RECT& normal = placement.rcNormalPosition;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const int dx = monitor.rcWork.left - monitor.rcMonitor.left;
    const int dy = monitor.rcWork.top - monitor.rcMonitor.top;
    logic_.KeepFormPlace({normal.left + dx, normal.top + dy, normal.right - normal.left,
                          normal.bottom - normal.top});
}

// No smaller than the layout, unless the screen's free area is.
void TForm1::SmallestSize(MINMAXINFO& limits) const {
    const ScreenRect layout = LayoutPlace();
    const ScreenRect smallest = SmallestFormSize(layout, WorkAreaOf(FrameOf(window_)));
    limits.ptMinTrackSize = {smallest.width, smallest.height};
}

void TForm1::DpiChanged(UINT dpi, const RECT& suggested) {
    dpi_ = dpi;
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    Layout();
}

// Each bar takes room from the other's side: the bars are decided on the
// room the window has without them.
void TForm1::UpdateScrollBars() {
    RECT content{};
    GetWindowRect(content_, &content);
    const int contentWidth = content.right - content.left;
    const int contentHeight = content.bottom - content.top;
    RECT client{};
    GetClientRect(window_, &client);
    const auto style = GetWindowLongPtrW(window_, GWL_STYLE);
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    int width = client.right + ((style & WS_VSCROLL) != 0 ? barWidth : 0);
    int height = client.bottom + ((style & WS_HSCROLL) != 0 ? barHeight : 0);
    bool across = contentWidth > width;
    bool down = contentHeight > height;
    if (across) height -= barHeight;
    if (!down && contentHeight > height) down = true;
    if (down) width -= barWidth;
    if (!across && contentWidth > width) {
        across = true;
        height -= barHeight;
    }
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMax = contentWidth - 1;
    info.nPage = static_cast<UINT>(across ? width : contentWidth);
    SetScrollInfo(window_, SB_HORZ, &info, TRUE);
    info.nMax = contentHeight - 1;
    info.nPage = static_cast<UINT>(down ? height : contentHeight);
    SetScrollInfo(window_, SB_VERT, &info, TRUE);
    SetWindowPos(content_, nullptr, -GetScrollPos(window_, SB_HORZ),
                 -GetScrollPos(window_, SB_VERT), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm1::Scroll(int bar, WORD request) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(window_, bar, &info);
    const int line = Scaled(16, dpi_);
    int position = info.nPos;
    switch (request) {
        case SB_LINEUP:
            position -= line;
            break;
        case SB_LINEDOWN:
            position += line;
            break;
        case SB_PAGEUP:
            position -= static_cast<int>(info.nPage);
            break;
        case SB_PAGEDOWN:
            position += static_cast<int>(info.nPage);
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            position = info.nTrackPos;
            break;
        case SB_TOP:
            position = info.nMin;
            break;
        case SB_BOTTOM:
            position = info.nMax;
            break;
        default:
            return;
    }
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(window_, bar, &info, TRUE);
    UpdateScrollBars();
}

}  // namespace velloran
