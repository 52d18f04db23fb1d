/*
 * Walks the calling thread's top-level windows and keeps the last visible one captioned Form1,
 * handed back through the callback's LPARAM.
 */
#include "shown_form.h"

#include "assistive_access.h"

namespace {

BOOL CALLBACK TakeVisibleForm(HWND window, LPARAM found)
{
    if (TextOf(window) == L"Form1" && IsWindowVisible(window))
        *reinterpret_cast<HWND*>(found) = window;
    return TRUE;
}

}

HWND VisibleFormOfThisThread()
{
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), TakeVisibleForm, reinterpret_cast<LPARAM>(&found));
    return found;
}
