#pragma once

#include "backends/win32/app_window.h"
#include "backends/win32/fonts.h"
#include "framework/toolkit.h"

#include <memory>
#include <unordered_map>

namespace fw::win32 {

class Control;
class FormWindow;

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
    MadeWidget CreateWidget(WidgetKind kind, Handle parent, const WidgetState& state, WidgetEvents& events) override;
    void DestroyWidget(Handle widget) override;
    TSize FrameExtent(Handle form) override;
    void SetBounds(Handle widget, const TRect& bounds) override;
    void SetContentExtent(Handle form, const TSize& extent) override;
    TSize SetText(Handle widget, const AnsiString& text) override;
    TSize SetFont(Handle widget, const TFont& font) override;
    bool DigitsShareWidth(Handle label) override;
    void SetTextOfSameExtent(Handle label, const AnsiString& text) override;
    void SetColor(Handle widget, TColor color) override;
    void SetAutoSize(Handle label, bool autoSize) override;
    void SetTabOrder(Handle form, const std::vector<Handle>& stops) override;
    bool ShowWindow(Handle form) override;
    void RunLoop(std::function<void()> ended) override;
    void QuitLoop() override;
    void ErrorBox(const AnsiString& text, const AnsiString& caption, BoxStyle style,
                  std::function<void()> closed) override;
    void ReleaseMouseCapture() override;
    void SetApplicationTitle(const AnsiString& title) override { app_.SetTitle(title); }

private:
    // A form, or a component of one.
    struct Widget {
        FormWindow* form;
        Control* control;
    };

    const Widget* Find(Handle handle) const;
    // The component, or the form, a handle stands for; null for another.
    Control* ControlAt(Handle handle) const;
    FormWindow* FormAt(Handle handle) const;
    // The form that holds the window, or null.
    HWND FormOf(HWND window);

    Fonts fonts_;
    ClassLook look_;
    AppWindow app_;
    std::unordered_map<Handle, std::unique_ptr<FormWindow>> forms_;
    std::unordered_map<Handle, Widget> widgets_;
    Handle nextWidget_ = 1;
    // The window the last key went to, and its form.
    HWND keyWindow_ = nullptr;
    HWND keyForm_ = nullptr;
};

}
