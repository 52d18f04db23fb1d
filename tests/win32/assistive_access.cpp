#include "assistive_access.h"

#include <algorithm>
#include <thread>
#include <vector>

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

namespace {

struct ChildSearch {
    HWND parent;
    POINT place;
    HWND found = nullptr;
};

BOOL CALLBACK TakeChildAt(HWND window, LPARAM lParam)
{
    auto& search = *reinterpret_cast<ChildSearch*>(lParam);
    RECT rect;
    if (GetParent(window) != search.parent || !GetWindowRect(window, &rect))
        return TRUE;
    MapWindowPoints(nullptr, search.parent, reinterpret_cast<POINT*>(&rect), 2);
    if (rect.left != search.place.x || rect.top != search.place.y)
        return TRUE;
    search.found = window;
    return FALSE;
}

}

HWND ChildAt(HWND parent, POINT place)
{
    ChildSearch search{parent, place};
    EnumChildWindows(parent, TakeChildAt, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// What the window itself answers, as a screen reader asks it.
std::wstring TextOf(HWND window)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length))
        return L"<no answer>";
    std::vector<wchar_t> text(length + 1);
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                             5000, &copied))
        return L"<no answer>";
    return std::wstring(text.data(), std::min<std::size_t>(copied, length));
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[256];
    int length = GetClassNameW(window, name, 256);
    return std::wstring(name, static_cast<std::size_t>(std::max(length, 0)));
}

void Click(HWND button)
{
    DWORD_PTR result = 0;
    SendMessageTimeoutW(button, BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 5000, &result);
}

void PressKey(HWND form, WORD key, WORD modifier)
{
    SetForegroundWindow(form);
    auto stroke = [](WORD virtualKey, DWORD flags) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = virtualKey;
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = flags;
        return input;
    };
    std::vector<INPUT> inputs;
    if (modifier)
        inputs.push_back(stroke(modifier, 0));
    inputs.push_back(stroke(key, 0));
    inputs.push_back(stroke(key, KEYEVENTF_KEYUP));
    if (modifier)
        inputs.push_back(stroke(modifier, KEYEVENTF_KEYUP));
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}
