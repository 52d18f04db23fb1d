#pragma once

#include "backends/win32/control.h"

namespace fw::win32 {

// A lowered box with no window of its own: the form paints its frame,
// shadow on the top and left edges, highlight on the bottom and right,
// and nothing inside.
class Bevel final : public Control, public BevelWidget {
public:
    using Control::Control;
    ~Bevel() override { InvalidateFrame(painted_); }

    void SetBounds(const TRect& bounds) override { TakeBounds(bounds); }
    void Place() override;
    void Paint(HDC dc) const override;

private:
    void InvalidateFrame(const RECT& rect) const;

    RECT painted_{0, 0, 0, 0};
};

}
