#include "backends/win32/control.h"

#include "backends/win32/window.h"

namespace fw::win32 {

void Control::SetBounds(const TRect& bounds)
{
    bounds_ = bounds;
    Place();
}

RECT Control::ContentRect() const
{
    int dpi = surface_.dpi;
    int left = Scale(bounds_.Left, dpi);
    int top = Scale(bounds_.Top, dpi);
    return {left, top, left + Scale(bounds_.Width, dpi), top + Scale(bounds_.Height, dpi)};
}

RECT Control::ClientRect() const
{
    RECT rect = ContentRect();
    OffsetRect(&rect, -surface_.scroll.x, -surface_.scroll.y);
    return rect;
}

WindowedControl::WindowedControl(const FormSurface& surface, const wchar_t* className, DWORD style, int id)
    : Control(surface),
      hwnd_(CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, surface.window,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ProgramInstance(), nullptr))
{
}

WindowedControl::~WindowedControl()
{
    if (hwnd_)
        DestroyWindow(hwnd_);
}

void WindowedControl::Place()
{
    RECT rect = ClientRect();
    if (!hwnd_ || (placed_ && EqualRect(&*placed_, &rect)))
        return;
    placed_ = rect;
    if (Surface().holding) {
        held_ = true;
        return;
    }
    SetWindowPos(hwnd_, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void WindowedControl::PlaceHeld(HDWP& batch, std::optional<HWND> after)
{
    if (!hwnd_ || (!held_ && !after))
        return;
    held_ = false;
    RECT rect = placed_.value_or(RECT{0, 0, 0, 0});
    UINT flags = SWP_NOACTIVATE | (after ? 0 : SWP_NOZORDER) | (placed_ ? 0 : SWP_NOMOVE | SWP_NOSIZE);
    HWND insertAfter = after.value_or(nullptr);
    int width = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    if (batch)
        batch = DeferWindowPos(batch, hwnd_, insertAfter, rect.left, rect.top, width, height, flags);
    if (!batch)
        SetWindowPos(hwnd_, insertAfter, rect.left, rect.top, width, height, flags);
}

void WindowedControl::UseFont(HFONT font)
{
    if (font == font_ || !hwnd_)
        return;
    font_ = font;
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), !Surface().holding);
}

}
