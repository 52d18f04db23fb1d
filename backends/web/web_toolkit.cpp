#include "backends/web/web_toolkit.h"

#include "backends/web/dom.h"
#include "backends/web/web_fonts.h"
#include "framework/font_rules.h"

#include <utility>

namespace fw::web {

namespace {

WebToolkit* current = nullptr;

// The page's name of a kind (dom_toolkit.js); the build warns of a kind
// left out.
const char* DomKind(WidgetKind kind)
{
    switch (kind) {
    case WidgetKind::Form:
        return "form";
    case WidgetKind::Label:
        return "label";
    case WidgetKind::Button:
        return "button";
    case WidgetKind::Bevel:
        return "bevel";
    }
    return "";
}

// The page's name of a box's icon, as dom_toolkit.js draws it.
const char* DomIcon(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Error:
        return "error";
    case BoxIcon::Warning:
        return "warning";
    case BoxIcon::Information:
        return "information";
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

void WebToolkit::Clicked(Handle widget)
{
    Deliver([this, widget] {
        if (auto found = widgets_.find(widget); found != widgets_.end())
            found->second->BackendClicked();
    });
}

void WebToolkit::CloseRequested(Handle form)
{
    Deliver([this, form] {
        if (auto found = widgets_.find(form); found != widgets_.end())
            found->second->BackendCloseRequested();
    });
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
    Handle handle = nextHandle_++;
    timers_[handle] = &events;
    counter_dom_start_timer(handle, intervalMs);
    return handle;
}

void WebToolkit::StopTimer(Handle timer)
{
    if (timers_.erase(timer))
        counter_dom_stop_timer(timer);
}

// Nothing is on the screen until the form is shown, so the widget takes
// its state in parts.
MadeWidget WebToolkit::CreateWidget(WidgetKind kind, Handle parent, const WidgetState& state, WidgetEvents& events)
{
    Handle handle = nextHandle_++;
    widgets_[handle] = &events;
    if (kind == WidgetKind::Label)
        labels_[handle] = {};
    counter_dom_create(handle, DomKind(kind), parent);
    return TellMadeState(*this, handle, state);
}

void WebToolkit::DestroyWidget(Handle widget)
{
    labels_.erase(widget);
    if (widgets_.erase(widget))
        counter_dom_destroy(widget);
}

void WebToolkit::SetBounds(Handle widget, const TRect& bounds)
{
    counter_dom_bounds(widget, bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

TSize WebToolkit::SetText(Handle widget, const AnsiString& text)
{
    if (!labels_.contains(widget)) {
        counter_dom_text(widget, text.ToUtf8().c_str(), nullptr);
        return {};
    }
    int extent[2] = {};
    counter_dom_text(widget, text.ToUtf8().c_str(), extent);
    return {extent[0], extent[1]};
}

void WebToolkit::SetTextOfSameExtent(Handle label, const AnsiString& text)
{
    counter_dom_text(label, text.ToUtf8().c_str(), nullptr);
}

bool WebToolkit::DigitsShareWidth(Handle label)
{
    auto found = labels_.find(label);
    if (found == labels_.end())
        return false;
    if (!found->second)
        found->second = counter_dom_digits_share_width(label) != 0;
    return *found->second;
}

TSize WebToolkit::SetFont(Handle widget, const TFont& font)
{
    auto label = labels_.find(widget);
    int extent[2] = {};
    counter_dom_font(widget, CssFontFamily(font.Name).c_str(), CharacterPixelsToSet(font.Height), font.Bold,
                     font.Italic, font.Underline, font.StrikeOut, CssColor(font.Color).c_str(),
                     label != labels_.end() ? extent : nullptr);
    if (label == labels_.end())
        return {};
    label->second.reset();
    return {extent[0], extent[1]};
}

void WebToolkit::SetColor(Handle widget, TColor color)
{
    counter_dom_color(widget, CssColor(color).c_str());
}

void WebToolkit::SetTabOrder(Handle form, const std::vector<Handle>& stops)
{
    counter_dom_tab_order(form, stops.data(), static_cast<int>(stops.size()));
}

void WebToolkit::SetName(Handle widget, std::string_view name)
{
    counter_dom_name(widget, std::string(name).c_str());
}

bool WebToolkit::ShowWindow(Handle form)
{
    counter_dom_show(form);
    return true;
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
