#include "framework/toolkit.h"

namespace fw {

TRect MadeBounds(const WidgetState& state, const TSize& textExtent)
{
    if (!state.autoSize.value_or(false))
        return state.bounds;
    return {state.bounds.Left, state.bounds.Top, textExtent.Width, textExtent.Height};
}

MadeWidget TellMadeState(Toolkit& toolkit, Handle handle, const WidgetState& state)
{
    toolkit.SetName(handle, state.name);
    toolkit.SetFont(handle, state.font);
    if (state.color)
        toolkit.SetColor(handle, *state.color);
    if (state.autoSize)
        toolkit.SetAutoSize(handle, *state.autoSize);
    TSize extent = toolkit.SetText(handle, state.text);
    toolkit.SetBounds(handle, MadeBounds(state, extent));
    return {handle, extent};
}

}
