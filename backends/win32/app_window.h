#pragma once

#include "backends/win32/window.h"
#include "framework/toolkit.h"

#include <unordered_map>

namespace fw::win32 {

// The toolkit's own hidden top-level window: the timers tick on it, and
// being top-level (not message-only) it hears what the desktop broadcasts.
class AppWindow : public Window {
public:
    static constexpr const wchar_t* ClassName = L"FwApplication";

    // Throws Exception when Windows gives no window.
    AppWindow();

    void SetDesktopEvents(DesktopEvents& events) { desktop_ = &events; }
    // 0 when Windows has no timer left.
    Handle StartTimer(unsigned intervalMs, TimerEvents& events);
    void StopTimer(Handle timer);

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void SettingsChanged();

    std::unordered_map<Handle, TimerEvents*> timers_;
    Handle nextTimer_ = 1;
    UINT taskbarCreated_;
    DesktopEvents* desktop_ = nullptr;
};

}
