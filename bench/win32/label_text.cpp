// label_text TITLE X Y: prints the text of the child window at the point
// X, Y of the client area of the top-level window of that title.
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 4) {
        std::fputws(L"usage: label_text TITLE X Y\n", stderr);
        return 2;
    }
    HWND window = FindWindowW(nullptr, argv[1]);
    POINT point{static_cast<LONG>(std::wcstol(argv[2], nullptr, 10)),
                static_cast<LONG>(std::wcstol(argv[3], nullptr, 10))};
    HWND child = window ? ChildWindowFromPointEx(window, point, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT) : nullptr;
    if (!child || child == window) {
        std::fwprintf(stderr, L"label_text: no child window at %ld, %ld in a window \"%ls\"\n", point.x, point.y,
                      argv[1]);
        return 1;
    }
    wchar_t text[256];
    GetWindowTextW(child, text, 256);
    std::wprintf(L"%ls\n", text);
    return 0;
}
