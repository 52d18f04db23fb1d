/*
 * Applies a widget's whole state through the ordinary setters, and works out the bounds that an
 * auto-sized label takes from its text.
 */
#include "kit/toolkit.h"

namespace fw {

namespace {

TSize tellMadeState(TextWidget& widget, LabelWidget* label, const WidgetState& state)
{
    widget.SetName(state.name);
    widget.SetFont(state.font);
    if (state.color)
        widget.SetColor(*state.color);
    if (label && state.autoSize)
        label->SetAutoSize(*state.autoSize);
    // The font and the auto-size flag come before the text, so this one call measures the text as
    // it will be shown; SetFont's own answer is dropped. The bounds need that extent and so come
    // last.
    TSize extent = widget.SetText(state.text);
    widget.SetBounds(MadeBounds(state, extent));
    return extent;
}

}

TRect MadeBounds(const WidgetState& state, const TSize& textExtent)
{
    if (!state.autoSize.value_or(false))
        return state.bounds;
    return {state.bounds.Left, state.bounds.Top, textExtent.Width, textExtent.Height};
}

TSize TellMadeState(TextWidget& widget, const WidgetState& state)
{
    return tellMadeState(widget, nullptr, state);
}

TSize TellMadeState(LabelWidget& label, const WidgetState& state)
{
    return tellMadeState(label, &label, state);
}

void TellMadeState(BevelWidget& bevel, const WidgetState& state)
{
    bevel.SetName(state.name);
    bevel.SetBounds(state.bounds);
}

}
