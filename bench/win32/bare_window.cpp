// The baseline of the Windows bench: the least a Win32 program does to show
// a window like the stopwatch's, two STATIC labels on a window of the
// dialog face colour, with the wide API and nothing else. Given "--tick",
// it rewrites one label every 10 ms, as the stopwatch's finest resolution
// asks of its timer.
#include "window_class.h"

#include <windows.h>

#include <cwchar>

namespace {

constexpr UINT_PTR tickTimer = 1;
HWND tickLabel;
int ticks;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER: {
        ++ticks;
        wchar_t text[32];
        std::swprintf(text, 32, L"%02d:%02d:%02d:%2d", ticks / 360000, ticks / 6000 % 60, ticks / 100 % 60,
                      ticks % 100);
        SetWindowTextW(tickLabel, text);
        return 0;
    }
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

HWND AddLabel(HWND window, const wchar_t* text, int top, HFONT font)
{
    HWND label = CreateWindowExW(0, L"STATIC", text, WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX, 24, top,
                                 140, 24, window, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return label;
}

}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int show)
{
    RegisterBaselineClass(instance, WindowProc, L"BareWindow");
    HWND window = CreateWindowExW(0, L"BareWindow", L"Form1", WS_OVERLAPPEDWINDOW, 250, 110, 267, 238, nullptr, nullptr,
                                  instance, nullptr);
    HFONT font = CreateFontW(-19, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"MS Sans Serif");
    AddLabel(window, L"use TDateTime", 48, font);
    tickLabel = AddLabel(window, L"use Function", 104, font);
    if (std::wcscmp(commandLine, L"--tick") == 0)
        SetTimer(window, tickTimer, 10, nullptr);
    ShowWindow(window, show);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DeleteObject(font);
    return 0;
}
