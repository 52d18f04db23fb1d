#include "app/start.h"

#include <windows.h>

// The program takes no command line and leaves the show command to the
// window's own defaults.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    return RunProgram();
}
