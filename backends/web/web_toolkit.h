#pragma once

#include "framework/toolkit.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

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
    Handle CreateWidget(WidgetKind kind, Handle parent, WidgetEvents& events) override;
    void DestroyWidget(Handle widget) override;
    // The page draws no frame: the designer's is taken off, so that the
    // client area comes out as designed.
    TSize FrameExtent(Handle) override;
    void SetBounds(Handle widget, const TRect& bounds) override;
    // The page scrolls a form's client area by its own measure.
    void SetContentExtent(Handle, const TSize&) override {}
    TSize SetText(Handle widget, const AnsiString& text) override;
    TSize SetFont(Handle widget, const TFont& font) override;
    void SetColor(Handle widget, TColor color) override;
    // The text's extent is measured in CSS pixels, which the page scales
    // itself: there is nothing to round.
    void SetAutoSize(Handle, bool) override {}
    void SetTabOrder(Handle form, const std::vector<Handle>& stops) override;
    void SetName(Handle widget, std::string_view name) override;
    void ShowWindow(Handle form) override;
    void RunLoop(std::function<void()> ended) override;
    void QuitLoop() override;
    void ErrorBox(const AnsiString& text, const AnsiString& caption, std::function<void()> closed) override;
    // The page's pointer capture ends with the press that took it.
    void ReleaseMouseCapture() override {}
    void SetApplicationIcon(std::string_view image) override;

private:
    // What a label shows and the extent last measured of it, so that a
    // text changed only in its digits, in a font whose digits share one
    // width (asked once per font), is not laid out again.
    struct LabelText {
        std::string text;
        TSize extent;
        bool measured = false;
        std::optional<bool> digitsShareWidth;
    };
    bool KeepsExtent(Handle label, LabelText& shown, const std::string& text);

    DesktopEvents* desktop_ = nullptr;
    std::map<Handle, WidgetEvents*> widgets_;
    std::map<Handle, LabelText> labels_;
    std::map<Handle, TimerEvents*> timers_;
    std::map<int, std::function<void()>> boxes_;
    Handle nextHandle_ = 1;
    int nextBox_ = 1;

    int delivering_ = 0;
    bool loopRunning_ = false;
    bool quitAsked_ = false;
    std::function<void()> loopEnded_;
};

// The toolkit the page's events go to, while there is one.
WebToolkit* CurrentWebToolkit();

}
