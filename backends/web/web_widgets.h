#pragma once

#include "kit/toolkit.h"

namespace fw::web {

// Each widget an element of the page (dom_toolkit.js), made with its whole
// state before its form is first shown: nothing is on the screen until
// then, so each takes its state in parts.
Made<FormWidget> MakeDomForm(const WidgetState& state, WidgetEvents& events);
Made<LabelWidget> MakeDomLabel(FormWidget& form, const WidgetState& state);
Made<ButtonWidget> MakeDomButton(FormWidget& form, const WidgetState& state, WidgetEvents& events);
Made<BevelWidget> MakeDomBevel(FormWidget& form, const WidgetState& state);

}
