#include "backends/win32/window.h"

#include <unordered_map>

namespace fw::win32 {

namespace {

// The toolkit's windows by handle, for their procedure to find, rather
// than in each window's user data, which Wine keeps on its server: one
// request for each window made and for each one gone. All of them live on
// the one thread that runs the toolkit, the only one that reads this.
// Never destroyed, as a window may outlive the program's other statics.
// Made on first use by that thread rather than as a guarded static: the
// runtime's first guard starts its threads library, which costs Wine three
// requests to its server at start-up.
constinit std::unordered_map<HWND, Window*>* toolkitWindows = nullptr;

std::unordered_map<HWND, Window*>& ToolkitWindows()
{
    if (!toolkitWindows)
        toolkitWindows = new std::unordered_map<HWND, Window*>;
    return *toolkitWindows;
}

}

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
        ToolkitWindows().erase(hwnd_);
    hwnd_ = nullptr;
}

LRESULT CALLBACK Window::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    std::unordered_map<HWND, Window*>& windows = ToolkitWindows();
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        try {
            windows[hwnd] = self;
        } catch (...) {
            // Windows refuses the window then.
            return FALSE;
        }
        self->hwnd_ = hwnd;
    }
    auto found = windows.find(hwnd);
    if (found == windows.end())
        return DefWindowProcW(hwnd, message, wParam, lParam);
    Window* self = found->second;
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
