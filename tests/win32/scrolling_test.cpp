// A form made smaller than its components scrolls them, in the test's own
// process: the bars come and go with the client area, the last position
// shows the components' far edge, and the wheel moves three lines a notch.
#include "assistive_access.h"
#include "form_places.h"
#include "shown_form.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <memory>

namespace {

BOOL CALLBACK Reach(HWND child, LPARAM reached)
{
    auto* edge = reinterpret_cast<POINT*>(reached);
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    edge->x = std::max(edge->x, rect.right);
    edge->y = std::max(edge->y, rect.bottom);
    return TRUE;
}

class Scrolling : public ShownForm {
protected:
    // How far the components reach, unscrolled: their windows, and the
    // frame the form draws itself below the readings.
    POINT Content() const
    {
        POINT reach{BevelRects[2].right, BevelRects[2].bottom};
        EnumChildWindows(window, Reach, reinterpret_cast<LPARAM>(&reach));
        return reach;
    }
    // The client area at that size without the bars.
    void SetClient(int width, int height) const
    {
        RECT outer{0, 0, width, height};
        auto style =
            static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)) & ~static_cast<DWORD>(WS_HSCROLL | WS_VSCROLL);
        AdjustWindowRectEx(&outer, style, FALSE, static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)));
        SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    bool Shows(LONG bar) const { return (GetWindowLongW(window, GWL_STYLE) & bar) != 0; }
    SCROLLINFO Info(int bar) const
    {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_ALL;
        GetScrollInfo(window, bar, &info);
        return info;
    }
};

TEST_F(Scrolling, BarsShowOnlyWhileTheClientAreaIsSmallerThanTheComponents)
{
    const POINT content = Content();
    struct Case {
        const char* what;
        int width, height;
        bool horizontal, vertical;
    };
    const Case cases[] = {
        {"exactly their size", content.x, content.y, false, false},
        {"a pixel narrower", content.x - 1, content.y + 40, true, false},
        {"a pixel lower", content.x + 40, content.y - 1, false, true},
        {"larger", content.x + 40, content.y + 40, false, false},
    };
    for (const Case& c : cases) {
        SetClient(c.width, c.height);
        EXPECT_EQ(Shows(WS_HSCROLL), c.horizontal) << c.what;
        EXPECT_EQ(Shows(WS_VSCROLL), c.vertical) << c.what;
    }
}

TEST_F(Scrolling, TheLastPositionShowsTheFarEdgeAndANotchOfTheWheelIsThreeLines)
{
    const POINT content = Content();
    SetClient(120, 100);
    ASSERT_TRUE(Shows(WS_HSCROLL) && Shows(WS_VSCROLL));
    SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
    EXPECT_EQ(Info(SB_VERT).nPos, 3 * 8);
    SendMessageW(window, WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0), 0);
    SendMessageW(window, WM_HSCROLL, MAKEWPARAM(SB_RIGHT, 0), 0);
    SCROLLINFO vertical = Info(SB_VERT), horizontal = Info(SB_HORZ);
    EXPECT_EQ(vertical.nPos + static_cast<int>(vertical.nPage), content.y);
    EXPECT_EQ(horizontal.nPos + static_cast<int>(horizontal.nPage), content.x);
}

}
