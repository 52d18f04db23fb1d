#include "backends/win32/error_box.h"

#include "backends/win32/win32_api.h"
#include "platforms/windows/wide_text.h"

namespace fw::win32 {

using windows::Widen;

namespace {

BOOL CALLBACK TakeFirstUsable(HWND window, LPARAM found)
{
    if (!IsWindowVisible(window) || !IsWindowEnabled(window))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// While a box is open, its owner is disabled: the one window left that
// takes input is the newest box.
HWND ModalOwner()
{
    HWND active = GetActiveWindow();
    if (active && IsWindowVisible(active) && IsWindowEnabled(active))
        return active;
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), TakeFirstUsable, reinterpret_cast<LPARAM>(&found));
    return found;
}

UINT IconFlag(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Error: return MB_ICONERROR;
    case BoxIcon::Warning: return MB_ICONWARNING;
    case BoxIcon::Information: return MB_ICONINFORMATION;
    }
    return MB_ICONERROR;
}

}

void ShowErrorBox(const AnsiString& text, const AnsiString& caption, BoxStyle style)
{
    HWND owner = ModalOwner();
    UINT buttons = style.buttons == BoxButtons::OkCancel ? MB_OKCANCEL : MB_OK;
    UINT flags = buttons | IconFlag(style.icon) | (owner ? 0 : MB_TASKMODAL);
    MessageBoxW(owner, Widen(text).c_str(), Widen(caption).c_str(), flags);
}

}
