#pragma once

#include "backends/win32/win32_api.h"

namespace fw::win32 {

// The program's icon group resource "MAINICON" at the sizes of a window's
// caption and of its taskbar button (both null without the resource, and
// Windows then shows its own) and the arrow. Loaded once for all the
// toolkit's classes: under Wine each load asks the server again.
struct ClassLook {
    HICON icon;
    HICON smallIcon;
    HCURSOR cursor;
};
ClassLook LoadClassLook();

// A window of a class of the toolkit's own, whose messages go to a member
// function. No exception leaves the window procedure: one that escapes a
// handler ends the handling of that message only.
class Window {
public:
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    HWND Hwnd() const { return hwnd_; }

protected:
    Window() = default;
    // False when the class cannot be registered; one registered before,
    // by an earlier toolkit of the same process, is fine.
    static bool RegisterWindowClass(const wchar_t* name, const ClassLook& look);
    // Null when Windows refuses the window; `outer` is its place and size.
    HWND Create(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent, const RECT& outer = {},
                const wchar_t* title = L"");
    // From here on the window's messages get the default handling only:
    // for a window whose parts are being torn down.
    void Detach();
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam) const
    {
        return DefWindowProcW(hwnd_, message, wParam, lParam);
    }

private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND hwnd_ = nullptr;
};

HINSTANCE ProgramInstance();

}
