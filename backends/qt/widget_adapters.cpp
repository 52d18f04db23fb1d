#include "backends/qt/widget_adapters.h"

#include "backends/qt/accessibility.h"
#include "backends/qt/form_window.h"
#include "backends/qt/tick_painter.h"
#include "backends/qt/widgets.h"

namespace fw::qt {

namespace {

void SetTextColor(QWidget* widget, const QColor& color, bool button)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    if (button)
        palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

class FormAdapter : public WidgetAdapter {
public:
    explicit FormAdapter(WidgetEvents& events) : WidgetAdapter(new FormWindow(events)) {}

    QWidget* Widget() const override { return Window(); }
    void SetBounds(const TRect& bounds) override { Window()->Place(bounds); }
    QSize SetText(const QString& text) override
    {
        Window()->setWindowTitle(text);
        return {};
    }
    // The components inherit it through the client area.
    QSize SetFont(const QFont& font, const QColor& color) override
    {
        Window()->Client()->setFont(font);
        SetTextColor(Window()->Client(), color, false);
        return {};
    }
    void SetColor(const QColor& color) override { Window()->SetFaceColor(color); }
};

// A component in a form's client area. It shows once it has its place: a
// widget shown before would first be sized to its own hint, which for a
// button means laying out text in a font it will never use.
class ChildAdapter : public WidgetAdapter {
public:
    void SetBounds(const TRect& bounds) override
    {
        QRect geometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
        Widget()->setGeometry(geometry);
        if (!placed_) {
            placed_ = true;
            Widget()->show();
        }
    }

protected:
    using WidgetAdapter::WidgetAdapter;

private:
    bool placed_ = false;
};

class LabelAdapter : public ChildAdapter {
public:
    LabelAdapter(FormWindow* window, TickPainter& painter)
        : ChildAdapter(window), label_(new PlainLabel(window->Client())), nameChanges_(new NameChanges(label_)),
          painter_(painter)
    {
    }

    QWidget* Widget() const override { return label_; }
    QSize SetText(const QString& text) override
    {
        painter_.Invalidate(Window(), label_, label_->SetText(text));
        nameChanges_->Changed();
        return label_->TextSize();
    }
    QSize SetFont(const QFont& font, const QColor& color) override
    {
        label_->SetFont(font);
        SetTextColor(label_, color, false);
        return label_->TextSize();
    }
    void SetColor(const QColor& color) override
    {
        QPalette palette = label_->palette();
        palette.setColor(QPalette::Window, color);
        label_->setPalette(palette);
    }

private:
    PlainLabel* label_;
    NameChanges* nameChanges_;  // the label's child
    TickPainter& painter_;
};

// Its face is the desktop's button face, whatever the form's colour.
class ButtonAdapter : public ChildAdapter {
public:
    ButtonAdapter(FormWindow* window, WidgetEvents& events)
        : ChildAdapter(window), button_(new PushButton(window->Client(), events))
    {
    }

    QWidget* Widget() const override { return button_; }
    QSize SetText(const QString& text) override
    {
        button_->setText(text);
        return {};
    }
    QSize SetFont(const QFont& font, const QColor& color) override
    {
        button_->setFont(font);
        SetTextColor(button_, color, true);
        return {};
    }
private:
    PushButton* button_;
};

// Edges only: no text, no face.
class BevelAdapter : public ChildAdapter {
public:
    explicit BevelAdapter(FormWindow* window) : ChildAdapter(window), bevel_(new LoweredBox(window->Client())) {}

    QWidget* Widget() const override { return bevel_; }
    QSize SetText(const QString&) override { return {}; }
    QSize SetFont(const QFont&, const QColor&) override { return {}; }

private:
    LoweredBox* bevel_;
};

}

bool WidgetAdapter::IsForm() const
{
    return Widget() == window_;
}

std::unique_ptr<WidgetAdapter> MakeAdapter(WidgetKind kind, FormWindow* window, WidgetEvents& events,
                                           TickPainter& painter)
{
    switch (kind) {
    case WidgetKind::Form: return std::make_unique<FormAdapter>(events);
    case WidgetKind::Label: return std::make_unique<LabelAdapter>(window, painter);
    case WidgetKind::Button: return std::make_unique<ButtonAdapter>(window, events);
    case WidgetKind::Bevel: return std::make_unique<BevelAdapter>(window);
    }
    return nullptr;
}

}
