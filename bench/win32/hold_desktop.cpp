// hold_desktop: keeps Wine's desktop open until it is ended, as a Windows
// desktop stays open between programs. Wine closes the desktop, and ends
// the process that manages it, a second after the last program on it has
// ended; the next program to start would pay for opening it anew.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    // The first call of the thread to the window manager puts it on the
    // desktop.
    GetDesktopWindow();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}
