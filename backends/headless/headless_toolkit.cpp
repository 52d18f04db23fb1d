#include "backends/headless/headless_toolkit.h"

#include <cstdlib>

namespace fw::headless {

TSize HeadlessToolkit::Extent(const TFont& font, const AnsiString& text)
{
    int height = std::abs(font.Height);
    return {text.Length() * ((height + 1) / 2), (height * 13 + 10) / 11};
}

std::optional<fw::Handle> HeadlessToolkit::NextDue(std::int64_t limit) const
{
    std::optional<fw::Handle> next;
    for (const auto& [handle, timer] : timers_)
        if (timer.due <= limit && (!next || timer.due < timers_.at(*next).due))
            next = handle;
    return next;
}

// The rule of a precise toolkit timer: the next tick is one period after
// the one due, or one period from now when that has already passed.
void HeadlessToolkit::Fire(fw::Handle handle)
{
    Timer& timer = timers_.at(handle);
    timer.due += timer.interval;
    if (timer.due <= monotonic_)
        timer.due = monotonic_ + timer.interval;
    timer.events->BackendTick();
}

void HeadlessToolkit::PassTo(std::int64_t monotonic)
{
    clock_.Pass(monotonic - monotonic_);
    monotonic_ = monotonic;
}

void HeadlessToolkit::Advance(std::int64_t ms)
{
    std::int64_t end = monotonic_ + ms;
    while (std::optional<fw::Handle> handle = NextDue(end)) {
        PassTo(timers_.at(*handle).due);
        Fire(*handle);
    }
    PassTo(end);
}

void HeadlessToolkit::Stall(std::int64_t ms)
{
    PassTo(monotonic_ + ms);
    std::vector<fw::Handle> overdue;
    for (const auto& [handle, timer] : timers_)
        if (timer.due <= monotonic_)
            overdue.push_back(handle);
    for (fw::Handle handle : overdue)
        if (timers_.contains(handle))
            Fire(handle);
}

fw::Handle HeadlessToolkit::StartTimer(unsigned intervalMs, fw::TimerEvents& events)
{
    if (noTimerLeft_)
        return 0;
    fw::Handle handle = nextTimer_++;
    timers_[handle] = {intervalMs, monotonic_ + intervalMs, &events};
    return handle;
}

void HeadlessToolkit::StopTimer(fw::Handle timer)
{
    timers_.erase(timer);
}

void HeadlessToolkit::AnnounceSettingsChange()
{
    if (desktop_)
        desktop_->BackendSettingsChanged();
}

fw::Handle HeadlessToolkit::CreateWidget(fw::WidgetKind kind, fw::Handle parent, fw::WidgetEvents& events)
{
    if (widgetsLeft_ && (*widgetsLeft_)-- <= 0)
        return 0;
    fw::Handle handle = nextWidget_++;
    Widget widget;
    widget.kind = kind;
    widget.parent = parent;
    widget.events = &events;
    widgets_[handle] = widget;
    return handle;
}

void HeadlessToolkit::DestroyWidget(fw::Handle widget)
{
    widgets_.erase(widget);
}

TSize HeadlessToolkit::FrameExtent(fw::Handle)
{
    return frame_;
}

void HeadlessToolkit::SetContentExtent(fw::Handle form, const TSize& extent)
{
    Widget& w = widgets_.at(form);
    w.contentExtent = extent;
    ++w.contentExtentChanges;
}

void HeadlessToolkit::SetBounds(fw::Handle widget, const TRect& bounds)
{
    Widget& w = widgets_.at(widget);
    w.bounds = bounds;
    ++w.boundsChanges;
}

TSize HeadlessToolkit::SetText(fw::Handle widget, const AnsiString& text)
{
    Widget& w = widgets_.at(widget);
    w.text = text;
    ++w.textChanges;
    return Extent(w.font, w.text);
}

TSize HeadlessToolkit::SetFont(fw::Handle widget, const TFont& font)
{
    Widget& w = widgets_.at(widget);
    w.font = font;
    return Extent(w.font, w.text);
}

void HeadlessToolkit::SetColor(fw::Handle widget, TColor color)
{
    widgets_.at(widget).color = color;
}

void HeadlessToolkit::SetAutoSize(fw::Handle label, bool autoSize)
{
    widgets_.at(label).autoSize = autoSize;
}

void HeadlessToolkit::SetTabOrder(fw::Handle form, const std::vector<fw::Handle>& stops)
{
    widgets_.at(form).tabStops = stops;
}

void HeadlessToolkit::ShowWindow(fw::Handle form)
{
    widgets_.at(form).visible = true;
}

void HeadlessToolkit::ErrorBox(const AnsiString& text, const AnsiString& caption)
{
    errorBoxes_.push_back({text, caption});
}

void HeadlessToolkit::Click(fw::Handle handle)
{
    widgets_.at(handle).events->BackendClicked();
}

}
