#include "backends/win32/bevel.h"

#include "backends/win32/colors.h"
#include "kit/bevel_rule.h"

namespace fw::win32 {

namespace {

void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF color)
{
    RECT rect{left, top, right, bottom};
    SetDCBrushColor(dc, color);
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

}

void Bevel::InvalidateFrame(const RECT& rect) const
{
    if (!IsRectEmpty(&rect) && !Surface().holding)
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

void Bevel::Paint(HDC dc) const
{
    RECT r = ClientRect();
    if (IsRectEmpty(&r))
        return;
    int edge = BevelEdgePixels(static_cast<double>(Surface().dpi) / DesignDpi);
    for (const BevelStroke<int>& s : BevelStrokes<int>(r.right - r.left, r.bottom - r.top, edge))
        Fill(dc, r.left + s.left, r.top + s.top, r.left + s.left + s.width, r.top + s.top + s.height,
             ToColorRef(s.color));
}

}
