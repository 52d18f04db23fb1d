#include "backends/web/web_toolkit.h"

#include "backends/web/dom.h"
#include "backends/web/web_widgets.h"

#include <utility>

namespace fw::web {

namespace {

WebToolkit* current = nullptr;

// The page's name of a box's icon, as dom_toolkit.js draws it.
const char* DomIcon(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Error: return "error";
    case BoxIcon::Warning: return "warning";
    case BoxIcon::Information: return "information";
    }
    return "";
}

}

WebToolkit* CurrentWebToolkit()
{
    return current;
}

WebToolkit::WebToolkit()
{
    counter_dom_start();
    current = this;
}

WebToolkit::~WebToolkit()
{
    for (const auto& [handle, events] : timers_)
        counter_dom_stop_timer(handle);
    if (current == this)
        current = nullptr;
}

void WebToolkit::Deliver(const std::function<void()>& event)
{
    loop_.Deliver(event);
}

void WebToolkit::Clicked(WidgetEvents& widget)
{
    Deliver([&widget] { widget.BackendClicked(); });
}

void WebToolkit::CloseRequested(WidgetEvents& form)
{
    Deliver([&form] { form.BackendCloseRequested(); });
}

void WebToolkit::Tick(Handle timer)
{
    Deliver([this, timer] {
        if (auto found = timers_.find(timer); found != timers_.end())
            found->second->BackendTick();
    });
}

void WebToolkit::SettingsChanged()
{
    Deliver([this] {
        if (desktop_)
            desktop_->BackendSettingsChanged();
    });
}

void WebToolkit::BoxClosed(int box)
{
    Deliver([this, box] {
        auto found = boxes_.find(box);
        if (found == boxes_.end())
            return;
        std::function<void()> closed = std::move(found->second);
        boxes_.erase(found);
        closed();
    });
}

Handle WebToolkit::StartTimer(unsigned intervalMs, TimerEvents& events)
{
    Handle handle = nextTimer_++;
    timers_[handle] = &events;
    counter_dom_start_timer(handle, intervalMs);
    return handle;
}

void WebToolkit::StopTimer(Handle timer)
{
    if (timers_.erase(timer))
        counter_dom_stop_timer(timer);
}

Made<FormWidget> WebToolkit::CreateForm(const WidgetState& state, WidgetEvents& events)
{
    return MakeDomForm(state, events);
}

Made<LabelWidget> WebToolkit::CreateLabel(FormWidget& form, const WidgetState& state)
{
    return MakeDomLabel(form, state);
}

Made<ButtonWidget> WebToolkit::CreateButton(FormWidget& form, const WidgetState& state, WidgetEvents& events)
{
    return MakeDomButton(form, state, events);
}

Made<BevelWidget> WebToolkit::CreateBevel(FormWidget& form, const WidgetState& state)
{
    return MakeDomBevel(form, state);
}

void WebToolkit::RunLoop(std::function<void()> ended)
{
    loop_.Start(std::move(ended));
}

void WebToolkit::QuitLoop()
{
    loop_.Ask();
}

void WebToolkit::ErrorBox(const AnsiString& text, const AnsiString& caption, BoxStyle style,
                          std::function<void()> closed)
{
    int box = nextBox_++;
    boxes_[box] = std::move(closed);
    counter_dom_error_box(box, text.ToUtf8().c_str(), caption.ToUtf8().c_str(), DomIcon(style.icon),
                          style.buttons == BoxButtons::OkCancel);
}

void WebToolkit::SetApplicationIcon(std::string_view image)
{
    counter_dom_icon(image.data(), static_cast<int>(image.size()));
}

}

std::unique_ptr<fw::Toolkit> fw::NewToolkit()
{
    return std::make_unique<web::WebToolkit>();
}
