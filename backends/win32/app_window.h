#pragma once

#include "backends/win32/window.h"
#include "kit/ansi_string.h"
#include "kit/toolkit.h"

#include <unordered_map>
#include <vector>

namespace fw::win32 {

// The toolkit's own top-level window, unowned and of no size. It owns the
// forms, so that the taskbar shows one button for the program, with the
// application's title, rather than one per form with the form's caption;
// minimising a form minimises the program as one. The timers tick on it,
// and being top-level it hears what the desktop broadcasts.
class AppWindow : public Window {
public:
    static constexpr const wchar_t* ClassName = L"FwApplication";

    // Throws Exception when Windows gives no window.
    AppWindow(const ClassLook& look, const AnsiString& title);

    void SetDesktopEvents(DesktopEvents& events) { desktop_ = &events; }
    // 0 when Windows has no timer left.
    Handle StartTimer(unsigned intervalMs, TimerEvents& events);
    void StopTimer(Handle timer);

    // Only a title other than the one it has: under Wine each title set is
    // a request to the server.
    void SetTitle(const AnsiString& title);
    // The button appears with the first form shown; closing the button
    // closes the first form made, the program's main form.
    void FormShown(HWND form);
    void FormMade(HWND form);
    void FormGone(HWND form);

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void SettingsChanged();
    void HideForms();
    void ShowForms();
    // The form, or its box, that was last active.
    HWND LastActive() const;

    std::unordered_map<Handle, TimerEvents*> timers_;
    Handle nextTimer_ = 1;
    UINT taskbarCreated_;
    AnsiString title_;
    DesktopEvents* desktop_ = nullptr;
    HWND mainForm_ = nullptr;
    // Hidden while the program is minimised, in z-order, and the one
    // active then.
    std::vector<HWND> hidden_;
    HWND wasActive_ = nullptr;
};

}
