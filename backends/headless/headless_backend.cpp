#include "backends/headless/headless_backend.h"

#include "framework/time_separator.h"

#include <chrono>
#include <cstdlib>

namespace {

constexpr std::int64_t MsPerDay = 86'400'000;

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}

HeadlessBackend::HeadlessBackend()
{
    SetClock({2026, 1, 1, 12, 0, 0, 0});
}

void HeadlessBackend::SetClock(const fw::LocalTime& t)
{
    using namespace std::chrono;
    sys_days day{year{t.year} / month{static_cast<unsigned>(t.month)} / static_cast<unsigned>(t.day)};
    wallMs_ = day.time_since_epoch().count() * MsPerDay + t.hour * 3'600'000LL + t.minute * 60'000LL
        + t.second * 1'000LL + t.millisecond;
}

void HeadlessBackend::JumpClock(std::int64_t ms)
{
    wallMs_ += ms;
}

fw::LocalTime HeadlessBackend::ReadLocalTime()
{
    if (forced_)
        return *forced_;
    using namespace std::chrono;
    std::int64_t days = floorDiv(wallMs_, MsPerDay);
    std::int64_t ms = wallMs_ - days * MsPerDay;
    year_month_day date{sys_days{std::chrono::days{days}}};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(ms / 3'600'000),
            static_cast<int>(ms / 60'000 % 60), static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000)};
}

std::optional<fw::Handle> HeadlessBackend::NextDue(std::int64_t limit) const
{
    std::optional<fw::Handle> next;
    for (const auto& [handle, timer] : timers_)
        if (timer.due <= limit && (!next || timer.due < timers_.at(*next).due))
            next = handle;
    return next;
}

// The rule of a precise toolkit timer: the next tick is one period after
// the one due, or one period from now when that has already passed.
void HeadlessBackend::Fire(fw::Handle handle)
{
    Timer& timer = timers_.at(handle);
    timer.due += timer.interval;
    if (timer.due <= monotonic_)
        timer.due = monotonic_ + timer.interval;
    timer.events->BackendTick();
}

void HeadlessBackend::Advance(std::int64_t ms)
{
    std::int64_t end = monotonic_ + ms;
    while (std::optional<fw::Handle> handle = NextDue(end)) {
        std::int64_t due = timers_.at(*handle).due;
        wallMs_ += due - monotonic_;
        monotonic_ = due;
        Fire(*handle);
    }
    wallMs_ += end - monotonic_;
    monotonic_ = end;
}

void HeadlessBackend::Stall(std::int64_t ms)
{
    monotonic_ += ms;
    wallMs_ += ms;
    std::vector<fw::Handle> overdue;
    for (const auto& [handle, timer] : timers_)
        if (timer.due <= monotonic_)
            overdue.push_back(handle);
    for (fw::Handle handle : overdue)
        if (timers_.contains(handle))
            Fire(handle);
}

fw::Handle HeadlessBackend::StartTimer(unsigned intervalMs, fw::TimerEvents& events)
{
    if (noTimerLeft_)
        return 0;
    fw::Handle handle = nextTimer_++;
    timers_[handle] = {intervalMs, monotonic_ + intervalMs, &events};
    return handle;
}

void HeadlessBackend::StopTimer(fw::Handle timer)
{
    timers_.erase(timer);
}

void HeadlessBackend::AnnounceSettingsChange()
{
    fw::ReadRegionalSettings();
}

fw::Handle HeadlessBackend::CreateWidget(fw::WidgetKind kind, fw::Handle parent, fw::WidgetEvents& events)
{
    fw::Handle handle = nextWidget_++;
    Widget widget;
    widget.kind = kind;
    widget.parent = parent;
    widget.events = &events;
    widgets_[handle] = widget;
    return handle;
}

void HeadlessBackend::DestroyWidget(fw::Handle widget)
{
    widgets_.erase(widget);
}

void HeadlessBackend::SetBounds(fw::Handle widget, const TRect& bounds)
{
    widgets_.at(widget).bounds = bounds;
}

void HeadlessBackend::SetText(fw::Handle widget, const AnsiString& text)
{
    Widget& w = widgets_.at(widget);
    w.text = text;
    ++w.textChanges;
}

void HeadlessBackend::SetFont(fw::Handle widget, const TFont& font)
{
    widgets_.at(widget).font = font;
}

void HeadlessBackend::SetColor(fw::Handle widget, TColor color)
{
    widgets_.at(widget).color = color;
}

void HeadlessBackend::SetTabOrder(fw::Handle widget, int order)
{
    widgets_.at(widget).tabOrder = order;
}

// Every byte is half the font's height wide; lines are 13/11 of it high.
TSize HeadlessBackend::TextExtent(const TFont& font, const AnsiString& text)
{
    int height = std::abs(font.Height);
    return {text.Length() * ((height + 1) / 2), (height * 13 + 10) / 11};
}

void HeadlessBackend::ShowWindow(fw::Handle form)
{
    widgets_.at(form).visible = true;
}

void HeadlessBackend::RunLoop()
{
    loopRunning_ = true;
    if (LoopScript)
        LoopScript();
    loopRunning_ = false;
}

void HeadlessBackend::ErrorBox(const AnsiString& text, const AnsiString& caption)
{
    errorBoxes_.push_back({text, caption});
}

void HeadlessBackend::Click(fw::Handle handle)
{
    widgets_.at(handle).events->BackendClicked();
}

void HeadlessBackend::RequestClose(fw::Handle handle)
{
    widgets_.at(handle).events->BackendCloseRequested();
}
