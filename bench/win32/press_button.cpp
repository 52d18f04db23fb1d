// press_button TITLE CAPTION: presses the button of that caption in the
// top-level window of that title, as a click does, once both exist; gives
// up after ten seconds.
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

struct Search {
    const wchar_t* caption;
    HWND found;
};

BOOL CALLBACK MatchButton(HWND child, LPARAM parameter)
{
    auto* search = reinterpret_cast<Search*>(parameter);
    wchar_t className[16];
    wchar_t text[64];
    if (GetClassNameW(child, className, 16) && _wcsicmp(className, L"Button") == 0 && GetWindowTextW(child, text, 64)
        && std::wcscmp(text, search->caption) == 0) {
        search->found = child;
        return FALSE;
    }
    return TRUE;
}

}

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3) {
        std::fputws(L"usage: press_button TITLE CAPTION\n", stderr);
        return 2;
    }
    Search search{argv[2], nullptr};
    for (int tries = 0; tries < 200 && !search.found; ++tries) {
        if (HWND window = FindWindowW(nullptr, argv[1]))
            EnumChildWindows(window, MatchButton, reinterpret_cast<LPARAM>(&search));
        if (!search.found)
            Sleep(50);
    }
    if (!search.found) {
        std::fwprintf(stderr, L"press_button: no button \"%ls\" in a window \"%ls\"\n", argv[2], argv[1]);
        return 1;
    }
    SendMessageW(search.found, BM_CLICK, 0, 0);
    return 0;
}
