#include "backends/win32/app_window.h"

#include "kit/exception.h"
#include "platforms/windows/wide_text.h"

#include <algorithm>

namespace fw::win32 {

using windows::Widen;

namespace {

// A popup with a caption is one that the desktop's window managers give a
// button; of no size, it shows nothing of itself.
constexpr DWORD AppStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

struct OwnedSearch {
    HWND owner;
    std::vector<HWND>* found;
};

// The forms and what they own in turn, such as an open error box.
BOOL CALLBACK TakeVisibleOwned(HWND window, LPARAM lParam)
{
    auto& search = *reinterpret_cast<OwnedSearch*>(lParam);
    if (window != search.owner && IsWindowVisible(window) && GetAncestor(window, GA_ROOTOWNER) == search.owner)
        search.found->push_back(window);
    return TRUE;
}

}

AppWindow::AppWindow(const ClassLook& look, const AnsiString& title)
    : taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")), title_(title)
{
    if (!RegisterWindowClass(ClassName, look) || !Create(ClassName, AppStyle, 0, nullptr, {}, Widen(title).c_str()))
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

void AppWindow::SetTitle(const AnsiString& title)
{
    if (title == title_)
        return;
    SetWindowTextW(Hwnd(), Widen(title).c_str());
    title_ = title;
}

void AppWindow::FormMade(HWND form)
{
    if (!mainForm_)
        mainForm_ = form;
}

// Shown without taking the activation, which the form takes, and where it
// lies in z-order: made before any form, it lies below them already, as
// an owner does. The bottom given with SWP_NOZORDER moves nothing; it
// tells Wine that no owned window needs moving above it, which Wine
// would otherwise do for each form, one request after another.
void AppWindow::FormShown(HWND)
{
    if (!IsWindowVisible(Hwnd()))
        SetWindowPos(Hwnd(), HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
}

void AppWindow::FormGone(HWND form)
{
    if (mainForm_ == form)
        mainForm_ = nullptr;
    std::erase(hidden_, form);
    if (wasActive_ == form)
        wasActive_ = nullptr;
}

HWND AppWindow::LastActive() const
{
    HWND target = GetLastActivePopup(Hwnd());
    if (target == Hwnd() || !IsWindowVisible(target))
        target = mainForm_;
    // Behind an open box the form takes no input; the box does.
    if (target && !IsWindowEnabled(target))
        if (HWND popup = GetWindow(target, GW_ENABLEDPOPUP))
            target = popup;
    return target && IsWindowVisible(target) ? target : nullptr;
}

// The active form, as it is deactivated, keeps where its focus was.
void AppWindow::HideForms()
{
    if (!hidden_.empty())
        return;
    wasActive_ = LastActive();
    OwnedSearch search{Hwnd(), &hidden_};
    EnumThreadWindows(GetCurrentThreadId(), TakeVisibleOwned, reinterpret_cast<LPARAM>(&search));
    for (HWND window : hidden_)
        ::ShowWindow(window, SW_HIDE);
}

// Bottom first, so that they come back in their z-order; the form that was
// active is again, and puts the focus back where it was.
void AppWindow::ShowForms()
{
    std::vector<HWND> windows = std::move(hidden_);
    hidden_.clear();
    for (auto window = windows.rbegin(); window != windows.rend(); ++window)
        if (IsWindow(*window))
            ::ShowWindow(*window, SW_SHOWNA);
    HWND target = wasActive_ && IsWindow(wasActive_) ? wasActive_ : LastActive();
    wasActive_ = nullptr;
    if (target && GetActiveWindow() == Hwnd())
        SetActiveWindow(target);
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
    case WM_ACTIVATE:
        // Chosen on the taskbar or by Alt+Tab: the activation goes on to
        // the form, which has something to show.
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam) && hidden_.empty())
            if (HWND target = LastActive()) {
                SetActiveWindow(target);
                return 0;
            }
        return Default(message, wParam, lParam);
    case WM_SYSCOMMAND:
        // The forms go first, so that none is left active behind the
        // minimised button.
        if ((wParam & 0xFFF0) == SC_MINIMIZE)
            HideForms();
        return Default(message, wParam, lParam);
    case WM_SIZE:
        // However the desktop minimises or restores the button.
        if (wParam == SIZE_MINIMIZED)
            HideForms();
        else if (!hidden_.empty())
            ShowForms();
        return 0;
    case WM_CLOSE:
        // Closing the button is closing the main form, which the framework
        // decides on.
        if (mainForm_)
            SendMessageW(mainForm_, WM_CLOSE, 0, 0);
        return 0;
    case WM_SETTINGCHANGE: SettingsChanged(); return 0;
    case WM_QUERYENDSESSION: return TRUE;
    default:
        if (message == taskbarCreated_ && taskbarCreated_ != 0) {
            SettingsChanged();
            return 0;
        }
        return Default(message, wParam, lParam);
    }
}

}
