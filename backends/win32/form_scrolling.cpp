#include "backends/win32/form_window.h"

#include <algorithm>

// A form made smaller than its components scrolls them: the bars show only
// while the client area is smaller than their extent.
namespace fw::win32 {

namespace {

constexpr int LineStep = 8;  // pixels at the design resolution
constexpr int WheelLines = 3;

void SetBar(HWND window, int bar, int content, int page, int position)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = std::max(content - 1, 0);
    info.nPage = static_cast<UINT>(std::max(page, 0));
    info.nPos = position;
    SetScrollInfo(window, bar, &info, TRUE);
}

SCROLLINFO BarInfo(HWND window, int bar)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    if (!GetScrollInfo(window, bar, &info))
        info = SCROLLINFO{};
    return info;
}

}

void FormWindow::SetContentExtent(const TSize& extent)
{
    content_ = extent;
    UpdateScrollBars();
}

// A bar that comes or goes changes the client area and so maybe the need
// for the other bar: a second round settles it.
void FormWindow::UpdateScrollBars()
{
    if (updatingScrollBars_ || !placed_)
        return;
    updatingScrollBars_ = true;
    HWND window = Hwnd();
    SIZE content{Scale(content_.Width, surface_.dpi), Scale(content_.Height, surface_.dpi)};
    for (int round = 0; round < 3; ++round) {
        RECT before{};
        GetClientRect(window, &before);
        SetBar(window, SB_HORZ, content.cx, before.right, surface_.scroll.x);
        SetBar(window, SB_VERT, content.cy, before.bottom, surface_.scroll.y);
        RECT after{};
        GetClientRect(window, &after);
        if (EqualRect(&before, &after))
            break;
    }
    updatingScrollBars_ = false;
    // Windows keeps each position within its new range.
    ScrollTo({BarInfo(window, SB_HORZ).nPos, BarInfo(window, SB_VERT).nPos});
}

void FormWindow::Scroll(int bar, int request)
{
    SCROLLINFO info = BarInfo(Hwnd(), bar);
    int line = Scale(LineStep, surface_.dpi);
    int page = std::max(1, static_cast<int>(info.nPage));
    int position = info.nPos;
    switch (request) {
    case SB_LINEUP: position -= line; break;
    case SB_LINEDOWN: position += line; break;
    case SB_PAGEUP: position -= page; break;
    case SB_PAGEDOWN: position += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = info.nMin; break;
    case SB_BOTTOM: position = info.nMax; break;
    default: return;
    }
    MoveBar(bar, position);
}

void FormWindow::Wheel(int delta)
{
    if (!(GetWindowLongW(Hwnd(), GWL_STYLE) & WS_VSCROLL))
        return;
    int lines = -delta * WheelLines / WHEEL_DELTA;
    MoveBar(SB_VERT, BarInfo(Hwnd(), SB_VERT).nPos + lines * Scale(LineStep, surface_.dpi));
}

void FormWindow::MoveBar(int bar, int position)
{
    SCROLLINFO info = BarInfo(Hwnd(), bar);
    int last = std::max(info.nMin, info.nMax - std::max(1, static_cast<int>(info.nPage)) + 1);
    info.fMask = SIF_POS;
    info.nPos = std::clamp(position, info.nMin, last);
    SetScrollInfo(Hwnd(), bar, &info, TRUE);
    POINT target = surface_.scroll;
    (bar == SB_HORZ ? target.x : target.y) = info.nPos;
    ScrollTo(target);
}

void FormWindow::ScrollTo(POINT position)
{
    POINT& scroll = surface_.scroll;
    if (position.x == scroll.x && position.y == scroll.y)
        return;
    int dx = scroll.x - position.x;
    int dy = scroll.y - position.y;
    scroll = position;
    ScrollWindowEx(Hwnd(), dx, dy, nullptr, nullptr, nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    // The windows moved with the pixels; the rest learn where they are.
    for (Control* control : controls_)
        control->Place();
}

}
