#pragma once

#include "framework/backend.h"
#include "framework/component.h"
#include "framework/graphics.h"

#include <vector>

// A component with a place on a form. Every control owns a backend widget,
// made when it is given a parent; its state lives here, the widget mirrors it.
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
    bool ParentColor() const { return parentColor_; }

    fw::Handle Handle() const { return handle_; }
    bool ReadProperty(const std::string& name, const fw::PropertyValue& value, fw::DescriptionReader& reader) override;

protected:
    TControl(TComponent* Owner, fw::WidgetKind kind);
    void CreateHandle(fw::Handle parent);
    virtual void CaptionChanged() {}
    virtual void FontChanged() {}

private:
    void ApplyParentFont();
    void ApplyParentColor();
    void PushAll();

    fw::WidgetKind kind_;
    fw::Handle handle_ = 0;
    TControl* parent_ = nullptr;
    std::vector<TControl*> children_;
    TRect bounds_;
    AnsiString caption_;
    TFont font_;
    bool parentFont_ = true;
    TColor color_ = clBtnFace;
    bool parentColor_ = true;
};

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* Owner);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    void Loaded() override;
    bool ReadProperty(const std::string& name, const fw::PropertyValue& value, fw::DescriptionReader& reader) override;

protected:
    void CaptionChanged() override { AdjustBounds(); }
    void FontChanged() override { AdjustBounds(); }

private:
    // Measured on one line in the label's own font; left and top stay.
    void AdjustBounds();
    bool autoSize_ = true;
};

class TButton : public TControl {
public:
    explicit TButton(TComponent* Owner);

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order);
    TNotifyEvent OnClick;

    void Click();
    bool ReadProperty(const std::string& name, const fw::PropertyValue& value, fw::DescriptionReader& reader) override;

protected:
    void BackendClicked() override { Click(); }

private:
    int tabOrder_ = -1;
};

enum class TBevelShape { Box, Frame };
enum class TBevelStyle { Lowered, Raised };

class TBevel : public TControl {
public:
    explicit TBevel(TComponent* Owner);

    TBevelShape Shape() const { return shape_; }
    TBevelStyle Style() const { return style_; }
    bool ReadProperty(const std::string& name, const fw::PropertyValue& value, fw::DescriptionReader& reader) override;

private:
    TBevelShape shape_ = TBevelShape::Box;
    TBevelStyle style_ = TBevelStyle::Lowered;
};
