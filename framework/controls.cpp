#include "framework/controls.h"

#include "framework/assign.h"
#include "framework/description.h"
#include "framework/events.h"
#include "framework/font_rules.h"
#include "framework/runtime.h"
#include "framework/sysutils.h"

#include <algorithm>
#include <climits>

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

TControl::TControl(TComponent* Owner, fw::WidgetKind kind, bool hasFace)
    : TComponent(Owner), kind_(kind), hasFace_(hasFace)
{
}

TControl::~TControl()
{
    for (TControl* child : children_)
        child->parent_ = nullptr;
    // What kind of control this was is gone by now: the parent hears of
    // both.
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_->ChildrenMoved();
        parent_->TabStopsChanged();
    }
    if (handle_)
        fw::CurrentToolkit().DestroyWidget(handle_);
}

void TControl::CreateHandle(fw::Handle parent)
{
    fw::WidgetState state{Name(), WidgetBounds(), caption_, font_, std::nullopt, std::nullopt};
    if (hasFace_)
        state.color = color_;
    DescribeOwnState(state);
    fw::MadeWidget made = fw::CurrentToolkit().CreateWidget(kind_, parent, state, *this);
    if (!made.handle)
        throw EOutOfResources("Error creating window");
    handle_ = made.handle;
    captionExtent_ = made.textExtent;
    bounds_ = FittedBounds();
    TellParent();
}

void TControl::CreateChildHandles()
{
    for (TControl* child : children_)
        if (!child->handle_) {
            child->CreateHandle(handle_);
            child->CreateChildHandles();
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
    if (!handle_ && parent_->Live()) {
        CreateHandle(parent_->handle_);
        CreateChildHandles();
    }
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    TRect bounds{left, top, width, height};
    if (!fw::Assign(bounds_, bounds))
        return;
    if (!Live())
        return;
    fw::CurrentToolkit().SetBounds(handle_, WidgetBounds());
    if (parent_)
        parent_->ChildrenMoved();
}

void TControl::SetCaption(const AnsiString& caption)
{
    if (caption == caption_)
        return;
    if (!Live()) {
        caption_ = caption;
        return;
    }
    bool keepsExtent = CaptionKeepsExtent(caption);
    caption_ = caption;
    fw::Toolkit& toolkit = fw::CurrentToolkit();
    if (keepsExtent)
        toolkit.SetTextOfSameExtent(handle_, caption_);
    else
        captionExtent_ = toolkit.SetText(handle_, caption_);
    Fit();
}

void TControl::SetFont(const TFont& font)
{
    parentFont_ = false;
    if (!fw::Assign(font_, font))
        return;
    if (Live()) {
        captionExtent_ = fw::CurrentToolkit().SetFont(handle_, font_);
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
    if (Live() && hasFace_)
        fw::CurrentToolkit().SetColor(handle_, color_);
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

TLabel::TLabel(TComponent* Owner) : TControl(Owner, fw::WidgetKind::Label) {}

void TLabel::SetAutoSize(bool autoSize)
{
    if (!fw::Assign(autoSize_, autoSize) || !Live())
        return;
    fw::CurrentToolkit().SetAutoSize(Handle(), autoSize_);
    Fit();
}

void TLabel::DescribeOwnState(fw::WidgetState& state) const
{
    state.autoSize = autoSize_;
}

// A reading moved on by a tick mostly changes in its digits only: in a
// face whose digits share one width it keeps its extent. The toolkit is
// asked first, as one that cannot tell answers at once.
bool TLabel::CaptionKeepsExtent(const AnsiString& next) const
{
    return fw::CurrentToolkit().DigitsShareWidth(Handle())
        && fw::DiffersInDigitsOnly<char>(Caption().bytes(), next.bytes());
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

TButton::TButton(TComponent* Owner) : TControl(Owner, fw::WidgetKind::Button) {}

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

TBevel::TBevel(TComponent* Owner) : TControl(Owner, fw::WidgetKind::Bevel, false) {}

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
