// The baseline of the Windows bench: the stopwatch's window written by hand
// in plain Win32 with the wide API, as a careful programmer would write it
// without a framework. The same four labels, four buttons and three lowered
// frames at the places and in the fonts of the window description, each
// control made with its final rectangle, text and font. Given "--tick", it
// rewrites the two readings that change at the finest resolution every
// 10 ms, measuring each new text on a memory DC and moving a label only
// when its size changes.
#include "window_class.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <initializer_list>

namespace {

constexpr UINT_PTR TickTimer = 1;
constexpr SIZE ClientSize{259, 211};
constexpr COLORREF Navy = RGB(0, 0, 128);
const wchar_t* const LatinFace = L"MS Sans Serif";
// The Chinese captions' characters are in none of the Latin faces.
const wchar_t* const ChineseFace = L"WenQuanYi Micro Hei";

struct Label {
    HWND hwnd = nullptr;
    HFONT font = nullptr;
    SIZE size{0, 0};
};

HDC measuring;
HFONT readingFont;
HFONT chineseReadingFont;
Label tickReading;
Label mixedReading;
HWND titleLabel;
int ticks;
int startedMs;

HFONT MakeFont(const wchar_t* face, int height, int weight)
{
    return CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
}

SIZE Measure(HFONT font, const wchar_t* text)
{
    SelectObject(measuring, font);
    SIZE size{0, 0};
    GetTextExtentPoint32W(measuring, text, static_cast<int>(std::wcslen(text)), &size);
    TEXTMETRICW metrics{};
    GetTextMetricsW(measuring, &metrics);
    size.cy = metrics.tmHeight;
    return size;
}

HWND AddControl(HWND parent, const wchar_t* className, DWORD style, const wchar_t* text, RECT rect, HFONT font)
{
    HWND control =
        CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top, rect.right - rect.left,
                        rect.bottom - rect.top, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

// Sized to its text from the start, as the designer's labels are.
Label AddLabel(HWND parent, const wchar_t* text, POINT at, HFONT font)
{
    Label label;
    label.font = font;
    label.size = Measure(font, text);
    label.hwnd = AddControl(parent, L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, text,
                            {at.x, at.y, at.x + label.size.cx, at.y + label.size.cy}, font);
    return label;
}

void SetCaption(Label& label, const wchar_t* text)
{
    SetWindowTextW(label.hwnd, text);
    SIZE size = Measure(label.font, text);
    if (size.cx == label.size.cx && size.cy == label.size.cy)
        return;
    label.size = size;
    SetWindowPos(label.hwnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int MillisecondsOfDay()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return ((now.wHour * 60 + now.wMinute) * 60 + now.wSecond) * 1000 + now.wMilliseconds;
}

// The tick-count reading at 1/100 s and the combined one: the clock's
// hours, minutes and seconds, then the count's hundredths.
void Tick()
{
    ++ticks;
    wchar_t text[48];
    std::swprintf(text, 48, L"%02d:%02d:%02d:%2d", ticks / 360000, ticks / 6000 % 60, ticks / 100 % 60, ticks % 100);
    SetCaption(tickReading, text);
    int elapsed = (MillisecondsOfDay() - startedMs + 86400000) % 86400000 / 1000;
    std::swprintf(text, 48, L"%02d:%02d:%02d:%d", elapsed / 3600, elapsed / 60 % 60, elapsed % 60, ticks % 100);
    // The design caption is Chinese; the readings are Latin.
    if (mixedReading.font != readingFont) {
        mixedReading.font = readingFont;
        SendMessageW(mixedReading.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(readingFont), FALSE);
    }
    SetCaption(mixedReading, text);
}

void PaintFrames(HWND window)
{
    static constexpr RECT frames[] = {{8, 40, 169, 81}, {8, 96, 169, 137}, {8, 152, 249, 193}};
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    for (RECT frame : frames)
        DrawEdge(dc, &frame, BDR_SUNKENOUTER, BF_RECT);
    EndPaint(window, &paint);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER: Tick(); return 0;
    case WM_PAINT: PaintFrames(window); return 0;
    case WM_CTLCOLORSTATIC: {
        auto dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, reinterpret_cast<HWND>(lParam) == titleLabel ? Navy : GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int show)
{
    RegisterBaselineClass(instance, WindowProc, L"PlainWindow", LoadIconW(instance, L"MAINICON"));

    constexpr DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT outer{0, 0, ClientSize.cx, ClientSize.cy};
    AdjustWindowRectEx(&outer, style, FALSE, WS_EX_CONTROLPARENT);
    HWND window =
        CreateWindowExW(WS_EX_CONTROLPARENT, L"PlainWindow", L"Form1", style, 250, 110, outer.right - outer.left,
                        outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);

    measuring = CreateCompatibleDC(nullptr);
    readingFont = MakeFont(LatinFace, -19, FW_NORMAL);
    chineseReadingFont = MakeFont(ChineseFace, -19, FW_NORMAL);
    HFONT titleFont = MakeFont(LatinFace, -16, FW_BOLD);
    HFONT buttonFont = MakeFont(ChineseFace, -11, FW_NORMAL);

    tickReading = AddLabel(window, L"use Function", {24, 104}, readingFont);
    AddLabel(window, L"use TDateTime", {24, 48}, readingFont);
    titleLabel = AddLabel(window, L"Counter", {16, 16}, titleFont).hwnd;
    mixedReading = AddLabel(window, L"綜合上兩優點方法             ", {24, 160}, chineseReadingFont);
    const wchar_t* const captions[] = {L"分", L"秒", L"1/10秒", L"1/100秒"};
    HWND first = nullptr;
    for (int i = 0; i < 4; ++i) {
        HWND button = AddControl(window, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, captions[i],
                                 {176, 40 + 24 * i, 249, 65 + 24 * i}, buttonFont);
        if (!first)
            first = button;
    }

    startedMs = MillisecondsOfDay();
    if (std::wcscmp(commandLine, L"--tick") == 0)
        SetTimer(window, TickTimer, 10, nullptr);
    ShowWindow(window, show);
    SetFocus(first);

    // The dialog manager takes only the keys: Tab and the arrows between
    // the buttons, Space and Enter to press one.
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST && IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DeleteDC(measuring);
    for (HFONT font : {readingFont, chineseReadingFont, titleFont, buttonFont})
        DeleteObject(font);
    return 0;
}
