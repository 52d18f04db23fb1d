#include "framework/controls.h"

#include "framework/assign.h"
#include "framework/description.h"
#include "framework/events.h"
#include "framework/runtime.h"
#include "framework/sysutils.h"
#include "kit/font_rules.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace {

bool readFontProperty(TFont& font, const std::string& name, const fw::PropertyValue& value)
{
    if (name == "Font.Name")
        font.Name = value.AsString();
    else if (name == "Font.Height")
        font.Height = value.AsInt(-1000, 1000);
    else if (name == "Font.Color")
        font.Color = value.AsColor();
    else if (name == "Font.Charset") {
        const std::string& charset = value.AsIdentifier();
        if (charset == "DEFAULT_CHARSET")
            font.Charset = TFontCharset::Default;
        else if (charset == "ANSI_CHARSET")
            font.Charset = TFontCharset::Ansi;
        else if (charset == "CHINESEBIG5_CHARSET")
            font.Charset = TFontCharset::ChineseBig5;
        else
            value.Reject("unknown character set");
    } else if (name == "Font.Style") {
        font.Bold = font.Italic = font.Underline = font.StrikeOut = false;
        for (const std::string& style : value.AsSet()) {
            if (style == "fsBold")
                font.Bold = true;
            else if (style == "fsItalic")
                font.Italic = true;
            else if (style == "fsUnderline")
                font.Underline = true;
            else if (style == "fsStrikeOut")
                font.StrikeOut = true;
            else
                value.Reject("unknown font style " + style);
        }
    } else
        return false;
    return true;
}

}

TControl::TControl(TComponent* Owner, bool hasFace) : TComponent(Owner), hasFace_(hasFace) {}

TControl::~TControl()
{
    for (TControl* child : children_)
        child->parent_ = nullptr;
    // What kind of control this was is gone by now: the parent hears of
    // both. The widget goes after this body, its children's before it.
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_->ChildrenMoved();
        parent_->TabStopsChanged();
    }
}

void TControl::CreateWidget(fw::FormWidget* form)
{
    fw::WidgetState state{Name(), WidgetBounds(), caption_, font_, std::nullopt, std::nullopt};
    if (hasFace_)
        state.color = color_;
    DescribeOwnState(state);
    MakeWidget(fw::CurrentToolkit(), form, state);
    bounds_ = FittedBounds();
    TellParent();
}

void TControl::Adopt(std::unique_ptr<fw::Widget> widget, fw::TextWidget* text, const TSize& textExtent)
{
    if (!widget)
        throw EOutOfResources("Error creating window");
    widget_ = std::move(widget);
    text_ = text;
    captionExtent_ = textExtent;
}

void TControl::CreateChildWidgets()
{
    for (TControl* child : children_)
        if (!child->widget_) {
            child->CreateWidget(ChildrenForm());
            child->CreateChildWidgets();
        }
}

void TControl::TellParent()
{
    if (!parent_)
        return;
    parent_->ChildrenMoved();
    if (TabStop())
        parent_->TabStopsChanged();
}

void TControl::TellParentTabStops()
{
    if (parent_)
        parent_->TabStopsChanged();
}

void TControl::Fit()
{
    TRect fitted = FittedBounds();
    SetBounds(fitted.Left, fitted.Top, fitted.Width, fitted.Height);
}

void TControl::SetParent(TControl* parent)
{
    if (parent == parent_)
        return;
    if (parent_) {
        std::erase(parent_->children_, this);
        TellParent();
    }
    parent_ = parent;
    if (!parent_)
        return;
    parent_->children_.push_back(this);
    TellParent();
    ApplyParentFont();
    ApplyParentColor();
    // Given a parent while its form is read, the widget waits for the form's;
    // given one later, it is made now.
    if (!widget_ && parent_->Live()) {
        CreateWidget(parent_->ChildrenForm());
        CreateChildWidgets();
    }
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    TRect bounds{left, top, width, height};
    if (!fw::Assign(bounds_, bounds))
        return;
    if (!Live())
        return;
    widget_->SetBounds(WidgetBounds());
    if (parent_)
        parent_->ChildrenMoved();
}

void TControl::SetCaption(const AnsiString& caption)
{
    if (caption == caption_)
        return;
    AnsiString previous = std::exchange(caption_, caption);
    if (!Live())
        return;
    if (std::optional<TSize> extent = TellCaption(previous))
        captionExtent_ = *extent;
    Fit();
}

std::optional<TSize> TControl::TellCaption(const AnsiString&)
{
    if (!text_)
        return std::nullopt;
    return text_->SetText(caption_);
}

void TControl::SetFont(const TFont& font)
{
    parentFont_ = false;
    if (!fw::Assign(font_, font))
        return;
    if (Live() && text_) {
        captionExtent_ = text_->SetFont(font_);
        Fit();
    }
    for (TControl* child : children_)
        child->ApplyParentFont();
}

void TControl::SetParentFont(bool parentFont)
{
    parentFont_ = parentFont;
    ApplyParentFont();
}

void TControl::ApplyParentFont()
{
    if (parentFont_ && parent_ && parent_->font_ != font_) {
        SetFont(parent_->font_);
        parentFont_ = true;
    }
}

void TControl::SetColor(TColor color)
{
    parentColor_ = false;
    if (!fw::Assign(color_, color))
        return;
    if (Live() && hasFace_ && text_)
        text_->SetColor(color_);
    for (TControl* child : children_)
        child->ApplyParentColor();
}

void TControl::ApplyParentColor()
{
    if (parentColor_ && parent_ && parent_->color_ != color_) {
        SetColor(parent_->color_);
        parentColor_ = true;
    }
}

bool TControl::ReadProperty(const std::string& name, const fw::PropertyValue& value, fw::DescriptionReader& reader)
{
    constexpr int limit = 100000;
    const TRect& b = bounds_;
    if (name == "Left")
        SetBounds(value.AsInt(-limit, limit), b.Top, b.Width, b.Height);
    else if (name == "Top")
        SetBounds(b.Left, value.AsInt(-limit, limit), b.Width, b.Height);
    else if (name == "Width")
        SetBounds(b.Left, b.Top, value.AsInt(0, limit), b.Height);
    else if (name == "Height")
        SetBounds(b.Left, b.Top, b.Width, value.AsInt(0, limit));
    else if (name == "Caption")
        SetCaption(value.AsCaption());
    else if (name == "Color")
        SetColor(value.AsColor());
    else if (name == "ParentFont")
        SetParentFont(value.AsBool());
    else if (name.starts_with("Font.")) {
        TFont font = font_;
        if (!readFontProperty(font, name, value))
            return false;
        SetFont(font);
    } else
        return TComponent::ReadProperty(name, value, reader);
    return true;
}

TLabel::TLabel(TComponent* Owner) : TControl(Owner) {}

void TLabel::MakeWidget(fw::Toolkit& toolkit, fw::FormWidget* form, const fw::WidgetState& state)
{
    label_ = form ? Adopt(toolkit.CreateLabel(*form, state)) : nullptr;
}

void TLabel::SetAutoSize(bool autoSize)
{
    if (!fw::Assign(autoSize_, autoSize) || !Live())
        return;
    label_->SetAutoSize(autoSize_);
    Fit();
}

void TLabel::DescribeOwnState(fw::WidgetState& state) const
{
    state.autoSize = autoSize_;
}

// A reading moved on by a tick mostly changes in its digits only: in a
// face whose digits share one width it keeps its extent, and only the
// digits that changed are shown anew. The toolkit is asked first, as one
// that cannot tell answers at once.
std::optional<TSize> TLabel::TellCaption(const AnsiString& previous)
{
    if (label_->DigitsShareWidth())
        if (std::optional<fw::TextChange> change = fw::DigitsChange<char>(previous.bytes(), Caption().bytes())) {
            label_->SetTextOfSameExtent(Caption(), *change);
            return std::nullopt;
        }
    return label_->SetText(Caption());
}

TRect TLabel::FittedBounds() const
{
    if (!autoSize_)
        return BoundsRect();
    return {Left(), Top(), CaptionExtent().Width, CaptionExtent().Height};
}

bool TLabel::ReadProperty(const std::string& name, const fw::PropertyValue& value, fw::DescriptionReader& reader)
{
    if (name == "AutoSize")
        SetAutoSize(value.AsBool());
    else
        return TControl::ReadProperty(name, value, reader);
    return true;
}

TButton::TButton(TComponent* Owner) : TControl(Owner) {}

void TButton::MakeWidget(fw::Toolkit& toolkit, fw::FormWidget* form, const fw::WidgetState& state)
{
    if (form)
        Adopt(toolkit.CreateButton(*form, state, *this));
}

void TButton::SetTabOrder(int order)
{
    if (!fw::Assign(tabOrder_, order))
        return;
    TellParentTabStops();
}

void TButton::Click()
{
    fw::DispatchEvent(OnClick, this);
}

bool TButton::ReadProperty(const std::string& name, const fw::PropertyValue& value, fw::DescriptionReader& reader)
{
    if (name == "TabOrder")
        SetTabOrder(value.AsInt(0, SHRT_MAX));
    else if (name == "OnClick")
        OnClick = reader.Handler(value);
    else
        return TControl::ReadProperty(name, value, reader);
    return true;
}

TBevel::TBevel(TComponent* Owner) : TControl(Owner, false) {}

void TBevel::MakeWidget(fw::Toolkit& toolkit, fw::FormWidget* form, const fw::WidgetState& state)
{
    if (form)
        Adopt(toolkit.CreateBevel(*form, state));
}

bool TBevel::ReadProperty(const std::string& name, const fw::PropertyValue& value, fw::DescriptionReader& reader)
{
    if (name == "Shape") {
        if (value.AsIdentifier() != "bsBox")
            value.Reject("unsupported bevel shape");
    } else if (name == "Style") {
        if (value.AsIdentifier() != "bsLowered")
            value.Reject("unsupported bevel style");
    } else if (name == "Color") {
        return false;
    } else
        return TControl::ReadProperty(name, value, reader);
    return true;
}
