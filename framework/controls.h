#pragma once

#include "framework/component.h"
#include "kit/graphics.h"
#include "kit/toolkit.h"

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

// A component with a place on a form. Every control owns the widget the
// toolkit made for it, of its own kind; its state lives here, the widget
// mirrors it. While the description is
// read nothing is sent: the form's widget, then each of its components',
// is made with its whole state once loading completes, so that no native
// control is placed or laid out twice before its first frame.
class TControl : public TComponent, protected fw::WidgetEvents {
public:
    ~TControl() override;

    TControl* Parent() const { return parent_; }
    void SetParent(TControl* parent);

    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width; }
    int Height() const { return bounds_.Height; }
    const TRect& BoundsRect() const { return bounds_; }
    void SetBounds(int left, int top, int width, int height);

    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption);

    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // Null until it is made.
    fw::Widget* Widget() const { return widget_.get(); }
    // Its place in its form's tab order; nullopt for a control that takes
    // no focus, -1 for one never given a place.
    virtual std::optional<int> TabStop() const { return std::nullopt; }
    bool ReadProperty(const std::string& name, const fw::PropertyValue& value, fw::DescriptionReader& reader) override;

protected:
    // `hasFace`: the control fills its rectangle with its colour.
    explicit TControl(TComponent* Owner, bool hasFace = true);
    // Makes the widget with the state as it stands, in `form` (null for a
    // form); throws EOutOfResources when the system can make no more
    // windows.
    void CreateWidget(fw::FormWidget* form);
    // Each child's and theirs, in the children's order, once this one's
    // exists.
    void CreateChildWidgets();
    // True once the widget exists and loading is over: changes go to it.
    bool Live() const { return widget_ && !Loading(); }
    // The caption's extent as the widget last laid it out.
    const TSize& CaptionExtent() const { return captionExtent_; }
    // Asks the toolkit for the widget of the control's kind, and keeps it
    // with Adopt.
    virtual void MakeWidget(fw::Toolkit& toolkit, fw::FormWidget* form, const fw::WidgetState& state) = 0;
    // Keeps what the toolkit made; throws EOutOfResources where it made
    // nothing. `text`: the same widget where it shows a text.
    void Adopt(std::unique_ptr<fw::Widget> widget, fw::TextWidget* text, const TSize& textExtent);
    template <class Kind>
    Kind* Adopt(fw::Made<Kind> made)
    {
        Kind* widget = made.widget.get();
        fw::TextWidget* text = nullptr;
        if constexpr (std::is_base_of_v<fw::TextWidget, Kind>)
            text = widget;
        Adopt(std::move(made.widget), text, made.textExtent);
        return widget;
    }
    // The caption has become what it is from `previous` on a live widget:
    // tells the widget, and answers the new extent, or none where it
    // stays.
    virtual std::optional<TSize> TellCaption(const AnsiString& previous);
    // The form whose client area holds the children's widgets.
    virtual fw::FormWidget* ChildrenForm() const { return parent_ ? parent_->ChildrenForm() : nullptr; }
    // The bounds the control takes for its caption; by default its own.
    virtual TRect FittedBounds() const { return bounds_; }
    void Fit();
    // What the widget is told of the bounds; by default the bounds.
    virtual TRect WidgetBounds() const { return bounds_; }
    // State of its own kind, which the widget is made with.
    virtual void DescribeOwnState(fw::WidgetState&) const {}
    const std::vector<TControl*>& Controls() const { return children_; }
    // A child's bounds changed, or a child came or went.
    virtual void ChildrenMoved() {}
    // A child's tab stop changed, or a child came or went.
    virtual void TabStopsChanged() {}
    void TellParentTabStops();

private:
    void ApplyParentFont();
    void ApplyParentColor();
    void TellParent();

    bool hasFace_;
    std::unique_ptr<fw::Widget> widget_;
    // The widget again where it shows a text; null for a bevel.
    fw::TextWidget* text_ = nullptr;
    TControl* parent_ = nullptr;
    std::vector<TControl*> children_;
    TRect bounds_;
    AnsiString caption_;
    TFont font_;
    bool parentFont_ = true;
    TColor color_ = clBtnFace;
    bool parentColor_ = true;
    TSize captionExtent_;
};

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* Owner);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool ReadProperty(const std::string& name, const fw::PropertyValue& value, fw::DescriptionReader& reader) override;

protected:
    void MakeWidget(fw::Toolkit& toolkit, fw::FormWidget* form, const fw::WidgetState& state) override;
    // Auto-size: the caption's extent; left and top stay.
    TRect FittedBounds() const override;
    std::optional<TSize> TellCaption(const AnsiString& previous) override;
    void DescribeOwnState(fw::WidgetState& state) const override;

private:
    bool autoSize_ = true;
    fw::LabelWidget* label_ = nullptr;
};

class TButton : public TControl {
public:
    explicit TButton(TComponent* Owner);

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order);
    std::optional<int> TabStop() const override { return tabOrder_; }
    TNotifyEvent OnClick;

    void Click();
    bool ReadProperty(const std::string& name, const fw::PropertyValue& value, fw::DescriptionReader& reader) override;

protected:
    void MakeWidget(fw::Toolkit& toolkit, fw::FormWidget* form, const fw::WidgetState& state) override;
    void BackendClicked() override { Click(); }

private:
    int tabOrder_ = -1;
};

// A lowered box: shadow on the top and left edges, highlight on the
// bottom and right, and no face of its own. A description may name only
// that shape and style; any other is refused.
class TBevel : public TControl {
public:
    explicit TBevel(TComponent* Owner);

    bool ReadProperty(const std::string& name, const fw::PropertyValue& value, fw::DescriptionReader& reader) override;

protected:
    void MakeWidget(fw::Toolkit& toolkit, fw::FormWidget* form, const fw::WidgetState& state) override;
};
