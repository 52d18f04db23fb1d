#pragma once
// The window class both hand-written baselines register: an arrow cursor
// and the dialog face colour, as a careful programmer's first lines do.
#include <windows.h>

inline ATOM RegisterBaselineClass(HINSTANCE instance, WNDPROC procedure, const wchar_t* name, HICON icon = nullptr)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hIcon = icon;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    return RegisterClassExW(&windowClass);
}
