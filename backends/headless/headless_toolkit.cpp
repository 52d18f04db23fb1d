#include "backends/headless/headless_toolkit.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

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
    Deliver([this, ms] { AdvanceBy(ms); });
}

void HeadlessToolkit::AdvanceBy(std::int64_t ms)
{
    pastFirstFrame_ = true;
    std::int64_t end = monotonic_ + ms;
    while (std::optional<fw::Handle> handle = NextDue(end)) {
        PassTo(timers_.at(*handle).due);
        Fire(*handle);
    }
    PassTo(end);
}

void HeadlessToolkit::Stall(std::int64_t ms)
{
    Deliver([this, ms] { StallBy(ms); });
}

void HeadlessToolkit::StallBy(std::int64_t ms)
{
    pastFirstFrame_ = true;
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
        Deliver([this] { desktop_->BackendSettingsChanged(); });
}

fw::MadeWidget HeadlessToolkit::CreateWidget(fw::WidgetKind kind, fw::Handle parent, const fw::WidgetState& state,
                                             fw::WidgetEvents& events)
{
    if (widgetsLeft_ && (*widgetsLeft_)-- <= 0)
        return {};
    fw::Handle handle = nextWidget_++;
    Widget widget;
    widget.kind = kind;
    widget.parent = parent;
    widget.events = &events;
    widget.name = state.name;
    widget.text = state.text;
    widget.font = state.font;
    widget.color = state.color;
    widget.autoSize = state.autoSize;
    TSize extent = Extent(state.font, state.text);
    widget.bounds = fw::MadeBounds(state, extent);
    widget.textChanges = widget.textMeasures = widget.boundsChanges = 1;
    widgets_[handle] = widget;
    Log("CreateWidget", handle);
    return {handle, extent};
}

void HeadlessToolkit::DestroyWidget(fw::Handle widget)
{
    Log("DestroyWidget", widget);
    widgets_.erase(widget);
    if (focus_ == widget)
        focus_ = 0;
}

const HeadlessToolkit::Widget* HeadlessToolkit::FindWidget(fw::Handle handle) const
{
    auto found = widgets_.find(handle);
    return found == widgets_.end() ? nullptr : &found->second;
}

TSize HeadlessToolkit::FrameExtent(fw::Handle)
{
    return frame_;
}

void HeadlessToolkit::SetContentExtent(fw::Handle form, const TSize& extent)
{
    Record("SetContentExtent", form, &Widget::contentExtent, extent, &Widget::contentExtentChanges);
}

void HeadlessToolkit::SetBounds(fw::Handle widget, const TRect& bounds)
{
    Record("SetBounds", widget, &Widget::bounds, bounds, &Widget::boundsChanges);
}

TSize HeadlessToolkit::SetText(fw::Handle widget, const AnsiString& text)
{
    Widget& w = Record("SetText", widget, &Widget::text, text, &Widget::textChanges);
    ++w.textMeasures;
    return Extent(w.font, w.text);
}

void HeadlessToolkit::SetTextOfSameExtent(fw::Handle label, const AnsiString& text)
{
    Record("SetTextOfSameExtent", label, &Widget::text, text, &Widget::textChanges);
}

TSize HeadlessToolkit::SetFont(fw::Handle widget, const TFont& font)
{
    Widget& w = Told(widget, "SetFont");
    w.font = font;
    return Extent(w.font, w.text);
}

void HeadlessToolkit::SetColor(fw::Handle widget, TColor color)
{
    Told(widget, "SetColor").color = color;
}

void HeadlessToolkit::SetAutoSize(fw::Handle label, bool autoSize)
{
    Told(label, "SetAutoSize").autoSize = autoSize;
}

void HeadlessToolkit::SetTabOrder(fw::Handle form, const std::vector<fw::Handle>& stops)
{
    Told(form, "SetTabOrder").tabStops = stops;
}

void HeadlessToolkit::SetName(fw::Handle widget, std::string_view name)
{
    Told(widget, "SetName").name = name;
}

bool HeadlessToolkit::ShowWindow(fw::Handle form)
{
    Widget& window = Told(form, "ShowWindow");
    if (showRefused_)
        return false;
    window.visible = true;
    if (!window.tabStops.empty())
        focus_ = window.tabStops.front();
    pastFirstFrame_ = true;
    return true;
}

void HeadlessToolkit::Deliver(const std::function<void()>& event)
{
    if (shape_ == LoopShape::Hosted)
        loop_.Deliver(event);
    else
        event();
}

bool HeadlessToolkit::RunNextPosted()
{
    if (posted_.empty())
        return false;
    std::function<void()> event = std::move(posted_.front());
    posted_.pop_front();
    Deliver(event);
    return true;
}

void HeadlessToolkit::RunHost()
{
    while (RunNextPosted()) {
    }
}

void HeadlessToolkit::RunLoop(std::function<void()> ended)
{
    loop_.Start(std::move(ended));
    if (shape_ == LoopShape::Hosted)
        return;
    while (!loop_.Asked() && RunNextPosted()) {
    }
    // With nothing left to do and no end asked for, a real loop would wait
    // on: `ended` never runs, which the test sees.
    if (loop_.Asked())
        loop_.Finish();
}

void HeadlessToolkit::QuitLoop()
{
    loop_.Ask();
}

// A blocking box's own loop ends with the program's as well, the box then
// closed unanswered.
void HeadlessToolkit::ErrorBox(const AnsiString& text, const AnsiString& caption, fw::BoxStyle style,
                               std::function<void()> closed)
{
    if (shape_ == LoopShape::Hosted) {
        errorBoxes_.push_back({text, caption, style, true, std::move(closed)});
        return;
    }
    errorBoxes_.push_back({text, caption, style, true, nullptr});
    std::size_t box = errorBoxes_.size() - 1;
    while (errorBoxes_[box].open && !loop_.Asked() && RunNextPosted()) {
    }
    errorBoxes_[box].open = false;
    closed();
}

std::size_t HeadlessToolkit::OpenBoxes() const
{
    std::size_t open = 0;
    for (const ErrorBoxRecord& box : errorBoxes_)
        open += box.open ? 1 : 0;
    return open;
}

void HeadlessToolkit::PressOk()
{
    Deliver([this] {
        for (std::size_t box = errorBoxes_.size(); box-- > 0;) {
            if (!errorBoxes_[box].open)
                continue;
            errorBoxes_[box].open = false;
            if (std::function<void()> closed = std::exchange(errorBoxes_[box].closed, nullptr))
                closed();
            return;
        }
    });
}

void HeadlessToolkit::Click(fw::Handle handle)
{
    if (OpenBoxes() == 0)
        Deliver([this, handle] { widgets_.at(handle).events->BackendClicked(); });
}

void HeadlessToolkit::CloseWindow(fw::Handle form)
{
    if (OpenBoxes() == 0)
        Deliver([this, form] { widgets_.at(form).events->BackendCloseRequested(); });
}

// Recorded before what it does runs, which may open a box.
void HeadlessToolkit::PressKey(fw::Handle form, Key key)
{
    if (OpenBoxes() > 0) {
        keys_.push_back({key, KeyRecord::Did::Nothing, 0});
        return;
    }
    Deliver([this, form, key] {
        const std::vector<fw::Handle>& stops = widgets_.at(form).tabStops;
        auto focused = std::find(stops.begin(), stops.end(), focus_);
        switch (key) {
        case Key::Tab:
            if (!stops.empty()) {
                focus_ = focused == stops.end() || focused + 1 == stops.end() ? stops.front() : *(focused + 1);
                keys_.push_back({key, KeyRecord::Did::MovedFocus, focus_});
                return;
            }
            break;
        case Key::Space:
        case Key::Enter:
            if (const Widget* button = FindWidget(focus_); button && button->kind == fw::WidgetKind::Button) {
                keys_.push_back({key, KeyRecord::Did::Clicked, focus_});
                button->events->BackendClicked();
                return;
            }
            break;
        case Key::Escape:
            break;
        }
        keys_.push_back({key, KeyRecord::Did::Nothing, 0});
    });
}

}
