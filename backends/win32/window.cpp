#include "backends/win32/window.h"

namespace fw::win32 {

HINSTANCE ProgramInstance()
{
    return GetModuleHandleW(nullptr);
}

ClassLook LoadClassLook()
{
    HINSTANCE instance = ProgramInstance();
    HICON icon = LoadIconW(instance, L"MAINICON");
    auto smallIcon = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                   GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    HCURSOR arrow = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    return {icon, smallIcon, arrow};
}

Window::~Window()
{
    if (!hwnd_)
        return;
    HWND hwnd = hwnd_;
    Detach();
    DestroyWindow(hwnd);
}

bool Window::RegisterWindowClass(const wchar_t* name, const ClassLook& look)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = ProgramInstance();
    windowClass.hIcon = look.icon;
    windowClass.hIconSm = look.smallIcon;
    windowClass.hCursor = look.cursor;
    windowClass.lpszClassName = name;
    return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

HWND Window::Create(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent, const RECT& outer,
                    const wchar_t* title)
{
    return CreateWindowExW(exStyle, className, title, style, outer.left, outer.top, outer.right - outer.left,
                           outer.bottom - outer.top, parent, nullptr, ProgramInstance(), this);
}

void Window::Detach()
{
    if (hwnd_)
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    hwnd_ = nullptr;
}

LRESULT CALLBACK Window::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        self->Detach();
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    try {
        return self->HandleMessage(message, wParam, lParam);
    } catch (...) {
        return 0;
    }
}

}
