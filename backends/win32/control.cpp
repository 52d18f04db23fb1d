#include "backends/win32/control.h"

#include "backends/win32/form_window.h"
#include "backends/win32/window.h"

namespace fw::win32 {

Control::Control(FormWindow& form) : form_(form), surface_(form.Surface()), id_(form.Join(*this)) {}

Control::~Control()
{
    Leave();
}

void Control::Leave()
{
    form_.Leave(*this);
}

bool Control::MakeWindowOnceShown()
{
    if (!surface_.holding)
        MakeWindow();
    return Made();
}

void Control::TakeBounds(const TRect& bounds)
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

WindowedControl::WindowedControl(FormWindow& form, const wchar_t* className, DWORD style)
    : Control(form), className_(className), style_(style)
{
}

// It leaves the form before its window goes: the focus of a window that
// goes moves on, and the form must not hand it back to this one.
WindowedControl::~WindowedControl()
{
    Leave();
    if (hwnd_)
        DestroyWindow(hwnd_);
}

void WindowedControl::MakeWindow()
{
    if (hwnd_ || refused_)
        return;
    RECT rect = ClientRect();
    hwnd_ = CreateWindowExW(0, className_, text_.c_str(), WS_CHILD | WS_VISIBLE | style_, rect.left, rect.top,
                            rect.right - rect.left, rect.bottom - rect.top, Surface().window,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(Id())), ProgramInstance(), nullptr);
    refused_ = !hwnd_;
    if (!hwnd_)
        return;
    placed_ = rect;
    if (font_)
        SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
}

void WindowedControl::Place()
{
    RECT rect = ClientRect();
    if (!hwnd_ || (placed_ && EqualRect(&*placed_, &rect)))
        return;
    placed_ = rect;
    SetWindowPos(hwnd_, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void WindowedControl::UseFont(HFONT font)
{
    if (font == font_)
        return;
    font_ = font;
    if (hwnd_)
        SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), !Surface().holding);
}

void WindowedControl::SendText() const
{
    if (hwnd_)
        SetWindowTextW(hwnd_, text_.c_str());
}

}
