#include "backends/headless/headless_toolkit.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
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

// Each widget keeps its record, and every call on it is logged and
// recorded there.
class HeadlessToolkit::Recorded {
public:
    Recorded(HeadlessToolkit& toolkit, const fw::Widget* self) : toolkit(toolkit), self(self) {}
    virtual ~Recorded() { toolkit.Forget(*this); }
    Recorded(const Recorded&) = delete;
    Recorded& operator=(const Recorded&) = delete;

    // Records what the widget is told, and counts the tellings.
    template <class Field, class Value>
    HeadlessToolkit::Widget& Record(std::string_view call, Field HeadlessToolkit::Widget::*field, const Value& value,
                                    int HeadlessToolkit::Widget::*tellings)
    {
        HeadlessToolkit::Widget& w = Told(call);
        w.*field = value;
        ++(w.*tellings);
        return w;
    }
    HeadlessToolkit::Widget& Told(std::string_view call)
    {
        toolkit.Log(call, self);
        return record;
    }

    HeadlessToolkit& toolkit;
    const fw::Widget* self;
    HeadlessToolkit::Widget record;
};

template <class Seam>
class HeadlessToolkit::Base : public Seam, public Recorded {
public:
    using Interface = Seam;
    explicit Base(HeadlessToolkit& toolkit) : Recorded(toolkit, this) {}

    void SetBounds(const TRect& bounds) override
    {
        Record("SetBounds", &HeadlessToolkit::Widget::bounds, bounds, &HeadlessToolkit::Widget::boundsChanges);
    }
    void SetName(std::string_view name) override { Told("SetName").name = name; }
};

template <class Seam>
class HeadlessToolkit::Text : public Base<Seam> {
public:
    using Base<Seam>::Base;

    TSize SetText(const AnsiString& text) override
    {
        HeadlessToolkit::Widget& w =
            this->Record("SetText", &HeadlessToolkit::Widget::text, text, &HeadlessToolkit::Widget::textChanges);
        ++w.textMeasures;
        w.sameExtentChange.reset();
        return Extent(w.font, w.text);
    }
    TSize SetFont(const TFont& font) override
    {
        HeadlessToolkit::Widget& w = this->Told("SetFont");
        w.font = font;
        return Extent(w.font, w.text);
    }
    void SetColor(TColor color) override { this->Told("SetColor").color = color; }
};

class HeadlessToolkit::Form final : public Text<fw::FormWidget> {
public:
    using Text::Text;

    TSize FrameExtent() override { return toolkit.frame_; }
    void SetContentExtent(const TSize& extent) override
    {
        Record("SetContentExtent", &HeadlessToolkit::Widget::contentExtent, extent,
               &HeadlessToolkit::Widget::contentExtentChanges);
    }
    void SetTabOrder(const std::vector<fw::Widget*>& stops) override { Told("SetTabOrder").tabStops = stops; }
    bool Show() override { return toolkit.Show(Told("ShowWindow")); }
};

class HeadlessToolkit::Label final : public Text<fw::LabelWidget> {
public:
    using Text::Text;

    void SetAutoSize(bool autoSize) override { Told("SetAutoSize").autoSize = autoSize; }
    bool DigitsShareWidth() override { return toolkit.digitsShareWidth_; }
    void SetTextOfSameExtent(const AnsiString& text, fw::TextChange change) override
    {
        Record("SetTextOfSameExtent", &HeadlessToolkit::Widget::text, text, &HeadlessToolkit::Widget::textChanges)
            .sameExtentChange = change;
    }
};

template <class Made>
fw::Made<typename Made::Interface> HeadlessToolkit::Make(Kind kind, const fw::Widget* parent, fw::WidgetEvents* events,
                                                         const fw::WidgetState& state)
{
    if (widgetsLeft_ && (*widgetsLeft_)-- <= 0)
        return {};
    auto made = std::make_unique<Made>(*this);
    Widget& widget = made->record;
    widget.kind = kind;
    widget.parent = parent;
    widget.events = events;
    widget.name = state.name;
    widget.text = state.text;
    widget.font = state.font;
    widget.color = state.color;
    widget.autoSize = state.autoSize;
    TSize extent = Extent(state.font, state.text);
    widget.bounds = fw::MadeBounds(state, extent);
    widget.textChanges = widget.textMeasures = widget.boundsChanges = 1;
    made_.push_back(made.get());
    Log("CreateWidget", made.get());
    return {std::move(made), extent};
}

fw::Made<fw::FormWidget> HeadlessToolkit::CreateForm(const fw::WidgetState& state, fw::WidgetEvents& events)
{
    return Make<Form>(Kind::Form, nullptr, &events, state);
}

fw::Made<fw::LabelWidget> HeadlessToolkit::CreateLabel(fw::FormWidget& form, const fw::WidgetState& state)
{
    return Make<Label>(Kind::Label, &form, nullptr, state);
}

fw::Made<fw::ButtonWidget> HeadlessToolkit::CreateButton(fw::FormWidget& form, const fw::WidgetState& state,
                                                         fw::WidgetEvents& events)
{
    return Make<Text<fw::ButtonWidget>>(Kind::Button, &form, &events, state);
}

fw::Made<fw::BevelWidget> HeadlessToolkit::CreateBevel(fw::FormWidget& form, const fw::WidgetState& state)
{
    return Make<Base<fw::BevelWidget>>(Kind::Bevel, &form, nullptr, state);
}

void HeadlessToolkit::Forget(const Recorded& widget)
{
    Log("DestroyWidget", widget.self);
    std::erase(made_, &widget);
    if (focus_ == widget.self)
        focus_ = nullptr;
}

const HeadlessToolkit::Widget* HeadlessToolkit::FindWidget(const fw::Widget* widget) const
{
    for (const Recorded* made : made_)
        if (made->self == widget)
            return &made->record;
    return nullptr;
}

const HeadlessToolkit::Widget& HeadlessToolkit::WidgetOf(const fw::Widget* widget) const
{
    const Widget* found = FindWidget(widget);
    if (!found)
        throw std::out_of_range("no such widget");
    return *found;
}

bool HeadlessToolkit::Show(Widget& window)
{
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

void HeadlessToolkit::Click(const fw::Widget* widget)
{
    if (OpenBoxes() == 0)
        Deliver([this, widget] {
            if (fw::WidgetEvents* events = WidgetOf(widget).events)
                events->BackendClicked();
        });
}

void HeadlessToolkit::CloseWindow(const fw::Widget* form)
{
    if (OpenBoxes() == 0)
        Deliver([this, form] {
            if (fw::WidgetEvents* events = WidgetOf(form).events)
                events->BackendCloseRequested();
        });
}

// Recorded before what it does runs, which may open a box.
void HeadlessToolkit::PressKey(const fw::Widget* form, Key key)
{
    if (OpenBoxes() > 0) {
        keys_.push_back({key, KeyRecord::Did::Nothing, nullptr});
        return;
    }
    Deliver([this, form, key] {
        const std::vector<fw::Widget*>& stops = WidgetOf(form).tabStops;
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
            if (const Widget* button = FindWidget(focus_); button && button->kind == Kind::Button) {
                keys_.push_back({key, KeyRecord::Did::Clicked, focus_});
                button->events->BackendClicked();
                return;
            }
            break;
        case Key::Escape: break;
        }
        keys_.push_back({key, KeyRecord::Did::Nothing, nullptr});
    });
}

}
