#include "backends/win32/dpi.h"

namespace fw::win32 {

namespace {

using GetDpiForSystemFunction = UINT(WINAPI*)();
using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

// Looked up by name, so that the program still starts on Windows 7, which
// has neither function.
template <class Function>
Function User32Function(const char* name)
{
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    FARPROC found = user32 ? GetProcAddress(user32, name) : nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

// Looked up once before main, when user32, which the toolkit imports, is
// loaded already; not in guarded function-local statics, as the runtime's
// first guard starts its threads library, which costs Wine three requests
// to its server at start-up.
const GetDpiForSystemFunction getDpiForSystem = User32Function<GetDpiForSystemFunction>("GetDpiForSystem");
const GetDpiForWindowFunction getDpiForWindow = User32Function<GetDpiForWindowFunction>("GetDpiForWindow");
const AdjustWindowRectExForDpiFunction adjustWindowRectExForDpi =
    User32Function<AdjustWindowRectExForDpiFunction>("AdjustWindowRectExForDpi");

}

// Asked of the function where there is one: the screen's device context
// costs Wine a look at every display each time it is taken.
int SystemDpi()
{
    if (GetDpiForSystemFunction getDpi = getDpiForSystem)
        if (UINT dpi = getDpi())
            return static_cast<int>(dpi);
    HDC screen = GetDC(nullptr);
    int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen)
        ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : DesignDpi;
}

int WindowDpi(HWND window)
{
    if (GetDpiForWindowFunction getDpi = getDpiForWindow)
        if (UINT dpi = window ? getDpi(window) : 0)
            return static_cast<int>(dpi);
    return SystemDpi();
}

int Scale(int value, int dpi)
{
    return MulDiv(value, dpi, DesignDpi);
}

int UnscaleUp(int pixels, int dpi)
{
    if (dpi <= 0)
        return pixels;
    long long scaled = static_cast<long long>(pixels) * DesignDpi;
    return static_cast<int>(scaled >= 0 ? (scaled + dpi - 1) / dpi : scaled / dpi);
}

SIZE FrameSize(DWORD style, DWORD exStyle, int dpi)
{
    RECT frame{0, 0, 0, 0};
    if (AdjustWindowRectExForDpiFunction adjust = adjustWindowRectExForDpi) {
        if (adjust(&frame, style, FALSE, exStyle, static_cast<UINT>(dpi)))
            return {frame.right - frame.left, frame.bottom - frame.top};
        frame = RECT{0, 0, 0, 0};
    }
    // Without the function the metrics are the system's resolution.
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    int system = SystemDpi();
    return {MulDiv(frame.right - frame.left, dpi, system), MulDiv(frame.bottom - frame.top, dpi, system)};
}

}
