#pragma once

#include "kit/loop_end.h"
#include "kit/toolkit.h"

#include <functional>
#include <map>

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
    void Clicked(WidgetEvents& widget);
    void CloseRequested(WidgetEvents& form);
    void Tick(Handle timer);
    void SettingsChanged();
    void BoxClosed(int box);

    void SetDesktopEvents(DesktopEvents& events) override { desktop_ = &events; }
    Handle StartTimer(unsigned intervalMs, TimerEvents& events) override;
    void StopTimer(Handle timer) override;
    Made<FormWidget> CreateForm(const WidgetState& state, WidgetEvents& events) override;
    Made<LabelWidget> CreateLabel(FormWidget& form, const WidgetState& state) override;
    Made<ButtonWidget> CreateButton(FormWidget& form, const WidgetState& state, WidgetEvents& events) override;
    Made<BevelWidget> CreateBevel(FormWidget& form, const WidgetState& state) override;
    void RunLoop(std::function<void()> ended) override;
    void QuitLoop() override;
    void ErrorBox(const AnsiString& text, const AnsiString& caption, BoxStyle style,
                  std::function<void()> closed) override;
    void SetApplicationIcon(std::string_view image) override;

private:
    DesktopEvents* desktop_ = nullptr;
    std::map<Handle, TimerEvents*> timers_;
    std::map<int, std::function<void()>> boxes_;
    Handle nextTimer_ = 1;
    int nextBox_ = 1;
    LoopEnd loop_;
};

// The toolkit the page's events go to, while there is one.
WebToolkit* CurrentWebToolkit();

}
