#include "backends/web/web_widgets.h"

#include "backends/web/dom.h"
#include "backends/web/web_fonts.h"
#include "kit/font_rules.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fw::web {

namespace {

// The page's object for a widget's element, kept in the runtime's table of
// JavaScript values while the widget lives: the page finds the element by
// this handle alone.
class PageObject {
public:
    explicit PageObject(DomObject made) : object_(emscripten::val::take_ownership(made)) {}
    DomObject Object() const { return object_.as_handle(); }

private:
    emscripten::val object_;
};

// What the page passes back with a widget's events, to be cast back to
// them (web_events.cpp).
std::uintptr_t EventsAddress(WidgetEvents& events)
{
    return reinterpret_cast<std::uintptr_t>(&events);
}

// A font as the page's calls take it, the calls' own arguments after it.
class CssFont {
public:
    explicit CssFont(const TFont& font) : font_(font), family_(CssFontFamily(font.Name)), color_(CssColor(font.Color))
    {
    }

    template <class Call, class... After>
    void Tell(Call call, DomObject object, After... after) const
    {
        call(object, family_.c_str(), CharacterPixelsToSet(font_.Height), font_.Bold, font_.Italic, font_.Underline,
             font_.StrikeOut, color_.c_str(), after...);
    }

private:
    const TFont& font_;
    std::string family_;
    std::string color_;
};

template <class Kind>
class DomWidget : public Kind, public PageObject {
public:
    using PageObject::PageObject;

    void SetName(std::string_view name) override { counter_dom_name(Object(), std::string(name).c_str()); }
};

// A text the page is told and never measures (a form's title, a button's
// caption), its font and its face, each through the kind's own call.
template <class Base, auto TextCall, auto FontCall, auto ColorCall>
class UnmeasuredText : public Base {
public:
    using Base::Base;

    TSize SetText(const AnsiString& text) override
    {
        TextCall(this->Object(), text.ToUtf8().c_str());
        return {};
    }
    TSize SetFont(const TFont& font) override
    {
        CssFont(font).Tell(FontCall, this->Object());
        return {};
    }
    void SetColor(TColor color) override { ColorCall(this->Object(), CssColor(color).c_str()); }
};

// Its text is the page's title and the form's name to a screen reader.
class DomForm final : public UnmeasuredText<DomWidget<FormWidget>, counter_dom_form_title, counter_dom_form_font,
                                            counter_dom_form_color> {
public:
    using UnmeasuredText::UnmeasuredText;
    ~DomForm() override { counter_dom_form_destroy(Object()); }

    // The page places the form itself: only the client area's size counts.
    void SetBounds(const TRect& bounds) override { counter_dom_form_bounds(Object(), bounds.Width, bounds.Height); }
    // Every stop is a widget of this form, so one of this toolkit's.
    void SetTabOrder(const std::vector<Widget*>& stops) override
    {
        std::vector<DomObject> objects;
        objects.reserve(stops.size());
        for (const Widget* stop : stops)
            objects.push_back(dynamic_cast<const PageObject&>(*stop).Object());
        counter_dom_form_tab_order(Object(), objects.data(), static_cast<int>(objects.size()));
    }
    bool Show() override
    {
        counter_dom_form_show(Object());
        return true;
    }
};

// An element in its form's client area.
template <class Kind>
class DomComponent : public DomWidget<Kind> {
public:
    using DomWidget<Kind>::DomWidget;
    ~DomComponent() override { counter_dom_destroy(this->Object()); }

    void SetBounds(const TRect& bounds) override
    {
        counter_dom_place(this->Object(), bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    }
};

class DomLabel final : public DomComponent<LabelWidget> {
public:
    using DomComponent::DomComponent;

    TSize SetText(const AnsiString& text) override
    {
        int extent[2] = {};
        counter_dom_label_text(Object(), text.ToUtf8().c_str(), extent);
        return {extent[0], extent[1]};
    }
    TSize SetFont(const TFont& font) override
    {
        digitsShareWidth_.reset();
        int extent[2] = {};
        CssFont(font).Tell(counter_dom_label_font, Object(), extent);
        return {extent[0], extent[1]};
    }
    void SetColor(TColor color) override { counter_dom_color(Object(), CssColor(color).c_str()); }
    // Asked of the page once per font.
    bool DigitsShareWidth() override
    {
        if (!digitsShareWidth_)
            digitsShareWidth_ = counter_dom_digits_share_width(Object()) != 0;
        return *digitsShareWidth_;
    }
    // The page sets the whole text: its node's characters change in place
    // either way, and a span in code page 950 bytes is not one in the
    // page's UTF-16.
    void SetTextOfSameExtent(const AnsiString& text, TextChange) override
    {
        counter_dom_label_same_extent(Object(), text.ToUtf8().c_str());
    }

private:
    // Whether the ten digits of its font share one width, once asked.
    std::optional<bool> digitsShareWidth_;
};

// Only a label's text is measured.
class DomButton final : public UnmeasuredText<DomComponent<ButtonWidget>, counter_dom_button_text,
                                              counter_dom_button_font, counter_dom_color> {
public:
    using UnmeasuredText::UnmeasuredText;
};

class DomBevel final : public DomComponent<BevelWidget> {
public:
    using DomComponent::DomComponent;
};

DomObject ObjectOf(FormWidget& form)
{
    // Every form is one this toolkit made.
    return static_cast<DomForm&>(form).Object();
}

template <class Kind, class Widget>
Made<Kind> Told(std::unique_ptr<Widget> widget, const WidgetState& state)
{
    TSize extent = TellMadeState(*widget, state);
    return {std::move(widget), extent};
}

}

Made<FormWidget> MakeDomForm(const WidgetState& state, WidgetEvents& events)
{
    return Told<FormWidget>(std::make_unique<DomForm>(counter_dom_create_form(EventsAddress(events))), state);
}

Made<LabelWidget> MakeDomLabel(FormWidget& form, const WidgetState& state)
{
    return Told<LabelWidget>(std::make_unique<DomLabel>(counter_dom_create_label(ObjectOf(form))), state);
}

Made<ButtonWidget> MakeDomButton(FormWidget& form, const WidgetState& state, WidgetEvents& events)
{
    return Told<ButtonWidget>(
        std::make_unique<DomButton>(counter_dom_create_button(ObjectOf(form), EventsAddress(events))), state);
}

Made<BevelWidget> MakeDomBevel(FormWidget& form, const WidgetState& state)
{
    auto bevel = std::make_unique<DomBevel>(counter_dom_create_bevel(ObjectOf(form)));
    TellMadeState(*bevel, state);
    return {std::move(bevel), {}};
}

}
