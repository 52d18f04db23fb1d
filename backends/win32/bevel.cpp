#include "backends/win32/bevel.h"

#include "backends/win32/colors.h"

#include <algorithm>

namespace fw::win32 {

namespace {

// Whole pixels, as many as the scale's whole part: crisp at 150 %,
// doubled at 200 %.
int EdgeWidth(int dpi)
{
    return std::max(1, dpi / DesignDpi);
}

void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF color)
{
    RECT rect{left, top, right, bottom};
    SetDCBrushColor(dc, color);
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

}

void Bevel::InvalidateFrame(const RECT& rect) const
{
    if (!IsRectEmpty(&rect))
        InvalidateRect(Surface().window, &rect, TRUE);
}

void Bevel::Place()
{
    RECT rect = ClientRect();
    if (EqualRect(&rect, &painted_))
        return;
    InvalidateFrame(painted_);
    painted_ = rect;
    InvalidateFrame(painted_);
}

// The bottom and right edges are drawn last, so the two corners where the
// colours meet take the highlight.
void Bevel::Paint(HDC dc) const
{
    RECT r = ClientRect();
    if (IsRectEmpty(&r))
        return;
    int edge = EdgeWidth(Surface().dpi);
    COLORREF shadow = ToColorRef(clBtnShadow);
    COLORREF highlight = ToColorRef(clBtnHighlight);
    Fill(dc, r.left, r.top, r.right, r.top + edge, shadow);
    Fill(dc, r.left, r.top, r.left + edge, r.bottom, shadow);
    Fill(dc, r.left, r.bottom - edge, r.right, r.bottom, highlight);
    Fill(dc, r.right - edge, r.top, r.right, r.bottom, highlight);
}

}
