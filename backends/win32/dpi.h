#pragma once

#include "backends/win32/win32_api.h"

namespace fw::win32 {

// The framework's sizes are pixels at this resolution.
constexpr int DesignDpi = 96;

// Newer than the oldest Windows the program runs on, so not in its headers.
constexpr UINT DpiChangedMessage = 0x02E0;
constexpr UINT GetDpiScaledSizeMessage = 0x02E4;

// The resolution of the monitor the window is on; the system's where
// Windows predates per-monitor resolutions.
int WindowDpi(HWND window);
int SystemDpi();

int Scale(int value, int dpi);
// Rounded up, so that scaling the result back never gives fewer pixels.
int UnscaleUp(int pixels, int dpi);

// What the border and the caption of a window of this style add to its
// client area, at `dpi`.
SIZE FrameSize(DWORD style, DWORD exStyle, int dpi);

}
