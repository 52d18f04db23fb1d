#pragma once

#include "framework/loop_end.h"
#include "framework/toolkit.h"

#include <functional>
#include <map>
#include <optional>

namespace fw::web {

// Widgets as elements of the page, timers as the page's intervals, error
// boxes as modal dialogs (dom_toolkit.js). The browser owns the loop: the
// entry point returns, and every event reaches the program through
// Deliver, after which an end that was asked for runs.
class WebToolkit : public Toolkit {
public:
    WebToolkit();
    ~WebToolkit() override;

    // From the page's events (web_events.cpp).
    void Deliver(const std::function<void()>& event);
    void Clicked(Handle widget);
    void CloseRequested(Handle form);
    void Tick(Handle timer);
    void SettingsChanged();
    void BoxClosed(int box);

    void SetDesktopEvents(DesktopEvents& events) override { desktop_ = &events; }
    Handle StartTimer(unsigned intervalMs, TimerEvents& events) override;
    void StopTimer(Handle timer) override;
    MadeWidget CreateWidget(WidgetKind kind, Handle parent, const WidgetState& state, WidgetEvents& events) override;
    void DestroyWidget(Handle widget) override;
    void SetBounds(Handle widget, const TRect& bounds) override;
    TSize SetText(Handle widget, const AnsiString& text) override;
    TSize SetFont(Handle widget, const TFont& font) override;
    // Asked of the page once per font.
    bool DigitsShareWidth(Handle label) override;
    void SetTextOfSameExtent(Handle label, const AnsiString& text) override;
    void SetColor(Handle widget, TColor color) override;
    void SetTabOrder(Handle form, const std::vector<Handle>& stops) override;
    void SetName(Handle widget, std::string_view name) override;
    bool ShowWindow(Handle form) override;
    void RunLoop(std::function<void()> ended) override;
    void QuitLoop() override;
    void ErrorBox(const AnsiString& text, const AnsiString& caption, BoxStyle style,
                  std::function<void()> closed) override;
    void SetApplicationIcon(std::string_view image) override;

private:
    DesktopEvents* desktop_ = nullptr;
    std::map<Handle, WidgetEvents*> widgets_;
    // The labels, whose texts are measured, each with whether the digits
    // of its font share one width, once asked.
    std::map<Handle, std::optional<bool>> labels_;
    std::map<Handle, TimerEvents*> timers_;
    std::map<int, std::function<void()>> boxes_;
    Handle nextHandle_ = 1;
    int nextBox_ = 1;
    LoopEnd loop_;
};

// The toolkit the page's events go to, while there is one.
WebToolkit* CurrentWebToolkit();

}
