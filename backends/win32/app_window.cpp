#include "backends/win32/app_window.h"

#include "framework/sysutils.h"

#include <algorithm>

namespace fw::win32 {

AppWindow::AppWindow() : taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated"))
{
    if (!RegisterWindowClass(ClassName, nullptr, nullptr) || !Create(ClassName, WS_POPUP, WS_EX_TOOLWINDOW, nullptr))
        throw Exception("The desktop cannot be reached");
}

Handle AppWindow::StartTimer(unsigned intervalMs, TimerEvents& events)
{
    // Ids are not reused soon, so a tick of a stopped timer that was
    // already on its way finds no one.
    while (nextTimer_ == 0 || timers_.contains(nextTimer_))
        ++nextTimer_;
    Handle timer = nextTimer_++;
    UINT interval = std::min<unsigned>(intervalMs, USER_TIMER_MAXIMUM);
    if (!SetTimer(Hwnd(), timer, interval, nullptr))
        return 0;
    timers_[timer] = &events;
    return timer;
}

void AppWindow::StopTimer(Handle timer)
{
    if (timers_.erase(timer))
        KillTimer(Hwnd(), timer);
}

// The runtime re-reads the regional formats; the thread's locale is set
// back to the user's first, as a change in the control panel means the
// user's settings.
void AppWindow::SettingsChanged()
{
    SetThreadLocale(LOCALE_USER_DEFAULT);
    if (desktop_)
        desktop_->BackendSettingsChanged();
}

LRESULT AppWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER: {
        // Windows makes one message of all the ticks a busy loop missed.
        auto found = timers_.find(static_cast<Handle>(wParam));
        if (found != timers_.end())
            found->second->BackendTick();
        return 0;
    }
    case WM_SETTINGCHANGE:
        SettingsChanged();
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;
    default:
        if (message == taskbarCreated_ && taskbarCreated_ != 0) {
            SettingsChanged();
            return 0;
        }
        return Default(message, wParam, lParam);
    }
}

}
