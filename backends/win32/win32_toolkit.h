#pragma once

#include "backends/win32/app_window.h"
#include "backends/win32/fonts.h"
#include "kit/toolkit.h"

namespace fw::win32 {

// Draws the components with the Windows API, wide characters throughout,
// and delivers ticks from window timers, all on the thread that made it.
// The program's icon is never told: the forms' window class shows the
// icon group resource "MAINICON", which holds the same picture.
class Win32Toolkit final : public Toolkit {
public:
    // Throws Exception when no window can be made.
    Win32Toolkit();
    ~Win32Toolkit() override;

    void SetDesktopEvents(DesktopEvents& events) override { app_.SetDesktopEvents(events); }
    Handle StartTimer(unsigned intervalMs, TimerEvents& events) override { return app_.StartTimer(intervalMs, events); }
    void StopTimer(Handle timer) override { app_.StopTimer(timer); }
    TSize NewFormFrameExtent() override;
    // A component's window is made when its form is first shown, so until
    // then its state is only kept: it takes it in parts.
    Made<FormWidget> CreateForm(const WidgetState& state, WidgetEvents& events) override;
    Made<LabelWidget> CreateLabel(FormWidget& form, const WidgetState& state) override;
    Made<ButtonWidget> CreateButton(FormWidget& form, const WidgetState& state, WidgetEvents& events) override;
    Made<BevelWidget> CreateBevel(FormWidget& form, const WidgetState& state) override;
    void RunLoop(std::function<void()> ended) override;
    void QuitLoop() override;
    void ErrorBox(const AnsiString& text, const AnsiString& caption, BoxStyle style,
                  std::function<void()> closed) override;
    void ReleaseMouseCapture() override;
    void SetApplicationTitle(const AnsiString& title) override { app_.SetTitle(title); }

private:
    // Its widgets take fonts from here and are owned by its window: they
    // all go before it does.
    Fonts fonts_;
    ClassLook look_;
    AppWindow app_;
};

}
