#include "backends/qt/widget_adapters.h"

#include "backends/qt/accessibility.h"
#include "backends/qt/conversions.h"
#include "backends/qt/font_cache.h"
#include "backends/qt/form_window.h"
#include "backends/qt/tick_painter.h"
#include "backends/qt/widgets.h"

#include <QPointer>
#include <initializer_list>
#include <memory>
#include <utility>

namespace fw::qt {

namespace {

// What each of the toolkit's widgets is besides its kind.
class QtShown {
public:
    // Null once it is gone.
    virtual QWidget* Shown() const = 0;

protected:
    ~QtShown() = default;
};

void SetPaletteColor(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles, const QColor& color)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : roles)
        palette.setColor(role, color);
    widget->setPalette(palette);
}

TSize ExtentOf(const QSize& size)
{
    return {size.width(), size.height()};
}

class Form final : public FormWidget, public QtShown {
public:
    Form(WidgetEvents& events, FontCache& fonts, TickPainter& painter)
        : window_(new FormWindow(events)), fonts_(fonts), painter_(painter)
    {
    }
    // The window takes what is left of its components' widgets with it.
    ~Form() override
    {
        if (!window_)
            return;
        painter_.Forget(window_);
        delete window_.data();
    }

    QWidget* Shown() const override { return window_; }
    FormWindow& Window() const { return *window_; }

    void SetBounds(const TRect& bounds) override { window_->Place(bounds); }
    TSize SetText(const AnsiString& text) override
    {
        window_->setWindowTitle(ToQString(text));
        return {};
    }
    // The components inherit it through the client area.
    TSize SetFont(const TFont& font) override
    {
        window_->Client()->setFont(fonts_.Of(font));
        SetPaletteColor(window_->Client(), {QPalette::WindowText}, ToQColor(font.Color));
        return {};
    }
    void SetColor(TColor color) override { window_->SetFaceColor(ToQColor(color)); }
    void SetContentExtent(const TSize& extent) override
    {
        window_->SetContentExtent(QSize(extent.Width, extent.Height));
    }
    void SetTabOrder(const std::vector<fw::Widget*>& stops) override
    {
        for (std::size_t i = 1; i < stops.size(); ++i)
            QWidget::setTabOrder(QWidgetOf(stops[i - 1]), QWidgetOf(stops[i]));
        firstStop_ = stops.empty() ? nullptr : QWidgetOf(stops.front());
    }
    bool Show() override
    {
        if (firstStop_)
            firstStop_->setFocus(Qt::OtherFocusReason);
        window_->show();
        return true;
    }

private:
    QPointer<FormWindow> window_;
    // Focused when the form shows; none once its widget has gone.
    QPointer<QWidget> firstStop_;
    FontCache& fonts_;
    TickPainter& painter_;
};

// A component in a form's client area. It shows once it has its place: a
// widget shown before would first be sized to its own hint, which for a
// button means laying out text in a font it will never use.
template <class Kind, class View>
class Component : public Kind, public QtShown {
public:
    ~Component() override { delete view_.data(); }

    QWidget* Shown() const override { return view_; }

    void SetBounds(const TRect& bounds) override
    {
        view_->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
        if (!placed_) {
            placed_ = true;
            view_->show();
        }
    }

protected:
    explicit Component(View* view) : view_(view) {}
    View* Viewed() const { return view_; }

private:
    QPointer<View> view_;
    bool placed_ = false;
};

class Label final : public Component<LabelWidget, PlainLabel> {
public:
    Label(FormWindow& form, FontCache& fonts, TickPainter& painter)
        : Component(new PlainLabel(form.Client())),
          window_(&form),
          nameChanges_(new NameChanges(Viewed())),
          fonts_(fonts),
          painter_(painter)
    {
    }
    ~Label() override
    {
        if (PlainLabel* label = Viewed())
            painter_.Forget(label);
    }

    TSize SetText(const AnsiString& text) override
    {
        Repaint(Viewed()->SetText(ToQString(text)));
        return ExtentOf(Viewed()->TextSize());
    }
    TSize SetFont(const TFont& font) override
    {
        Viewed()->SetFont(fonts_.Of(font));
        SetPaletteColor(Viewed(), {QPalette::WindowText}, ToQColor(font.Color));
        return ExtentOf(Viewed()->TextSize());
    }
    void SetColor(TColor color) override { SetPaletteColor(Viewed(), {QPalette::Window}, ToQColor(color)); }
    bool DigitsShareWidth() override { return Viewed()->DigitsShareWidth(); }
    // The span counts the bytes of the text, which in a text all of ASCII
    // are its characters; any other is laid out and repainted whole.
    void SetTextOfSameExtent(const AnsiString& text, TextChange change) override
    {
        QString shown = ToQString(text);
        Repaint(text.IsAscii() ? Viewed()->SetTextOfSameExtent(shown, change.first, change.end)
                               : Viewed()->SetText(shown));
    }

private:
    void Repaint(const QRect& area)
    {
        painter_.Invalidate(window_, Viewed(), area);
        nameChanges_->Changed();
    }

    FormWindow* window_;
    NameChanges* nameChanges_;  // the label's child
    FontCache& fonts_;
    TickPainter& painter_;
};

// Its face is the desktop's button face, whatever the form's colour.
class Button final : public Component<ButtonWidget, PushButton> {
public:
    Button(FormWindow& form, WidgetEvents& events, FontCache& fonts)
        : Component(new PushButton(form.Client(), events)), fonts_(fonts)
    {
    }

    TSize SetText(const AnsiString& text) override
    {
        Viewed()->setText(ToQString(text));
        return {};
    }
    TSize SetFont(const TFont& font) override
    {
        Viewed()->setFont(fonts_.Of(font));
        SetPaletteColor(Viewed(), {QPalette::WindowText, QPalette::ButtonText}, ToQColor(font.Color));
        return {};
    }
    void SetColor(TColor) override {}

private:
    FontCache& fonts_;
};

// Edges only: no text, no face.
class Bevel final : public Component<BevelWidget, LoweredBox> {
public:
    explicit Bevel(FormWindow& form) : Component(new LoweredBox(form.Client())) {}
};

FormWindow& WindowOf(FormWidget& form)
{
    return static_cast<Form&>(form).Window();
}

template <class Kind, class Object>
Made<Kind> Told(std::unique_ptr<Object> widget, const WidgetState& state)
{
    TSize extent = TellMadeState(*widget, state);
    return {std::move(widget), extent};
}

}

Made<FormWidget> MakeForm(const WidgetState& state, WidgetEvents& events, FontCache& fonts, TickPainter& painter)
{
    return Told<FormWidget>(std::make_unique<Form>(events, fonts, painter), state);
}

Made<LabelWidget> MakeLabel(FormWidget& form, const WidgetState& state, FontCache& fonts, TickPainter& painter)
{
    return Told<LabelWidget>(std::make_unique<Label>(WindowOf(form), fonts, painter), state);
}

Made<ButtonWidget> MakeButton(FormWidget& form, const WidgetState& state, WidgetEvents& events, FontCache& fonts)
{
    return Told<ButtonWidget>(std::make_unique<Button>(WindowOf(form), events, fonts), state);
}

Made<BevelWidget> MakeBevel(FormWidget& form, const WidgetState& state)
{
    auto bevel = std::make_unique<Bevel>(WindowOf(form));
    TellMadeState(*bevel, state);
    return {std::move(bevel), {}};
}

QWidget* QWidgetOf(const Widget* widget)
{
    const auto* shown = dynamic_cast<const QtShown*>(widget);
    return shown ? shown->Shown() : nullptr;
}

}
