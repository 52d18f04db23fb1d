#pragma once

#include "framework/toolkit.h"

#include <QFont>
#include <QSize>
#include <QString>
#include <memory>

class QWidget;

namespace fw::qt {

class FormWindow;
class TickPainter;

// What the toolkit's calls mean for one kind of widget: each kind has its
// own adapter, so a new kind is one new class and a line in the factory.
class WidgetAdapter {
public:
    virtual ~WidgetAdapter() = default;

    virtual QWidget* Widget() const = 0;
    // The form that holds the widget; a form holds itself.
    FormWindow* Window() const { return window_; }
    bool IsForm() const;

    virtual void SetBounds(const TRect& bounds) = 0;
    // Both return the text's extent as now laid out: 0 x 0 where no text
    // of the component's own is laid out.
    virtual QSize SetText(const QString& text) = 0;
    virtual QSize SetFont(const QFont& font, const QColor& color) = 0;
    virtual void SetColor(const QColor&) {}

protected:
    explicit WidgetAdapter(FormWindow* window) : window_(window) {}

private:
    FormWindow* window_;
};

// `window` is the form that is to hold the widget, null for a form. The
// painter receives what a label's new text needs repainted.
std::unique_ptr<WidgetAdapter> MakeAdapter(WidgetKind kind, FormWindow* window, WidgetEvents& events,
                                           TickPainter& painter);

}
