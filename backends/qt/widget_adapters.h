#pragma once

#include "kit/toolkit.h"

class QWidget;

namespace fw::qt {

class FontCache;
class TickPainter;

// The toolkit's widgets, one class of each kind, each the owner of the Qt
// widget that shows it. A component's Qt widget is a child of its form's
// and goes with it; a component's object that outlives it finds it gone
// and has nothing left to delete. Every widget is made with its whole
// state, taken in parts before it is shown. The painter receives what a
// label's new text needs repainted.
Made<FormWidget> MakeForm(const WidgetState& state, WidgetEvents& events, FontCache& fonts, TickPainter& painter);
// `form` is one that MakeForm made.
Made<LabelWidget> MakeLabel(FormWidget& form, const WidgetState& state, FontCache& fonts, TickPainter& painter);
Made<ButtonWidget> MakeButton(FormWidget& form, const WidgetState& state, WidgetEvents& events, FontCache& fonts);
Made<BevelWidget> MakeBevel(FormWidget& form, const WidgetState& state);

// The Qt widget that shows one of these widgets: for a form its window.
// Null for null, for a widget some other toolkit made, and once the Qt
// widget is gone.
QWidget* QWidgetOf(const Widget* widget);

}
