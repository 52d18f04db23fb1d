#pragma once

#include "backends/win32/win32_api.h"
#include "kit/graphics.h"

namespace fw::win32 {

// A desktop palette role is read when it is used, so a change of the
// system's colours shows at the next repaint.
COLORREF ToColorRef(TColor color);

}
