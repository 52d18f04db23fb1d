#include "backends/win32/colors.h"

namespace fw::win32 {

COLORREF ToColorRef(TColor color)
{
    if (color & SystemColorFlag)
        return GetSysColor(static_cast<int>(color & 0xFF));
    return static_cast<COLORREF>(color & 0x00FFFFFF);
}

}
