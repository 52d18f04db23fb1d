#include "backends/web/web_toolkit.h"

#include <emscripten.h>

#include <cstdint>

// What the page calls in the module (dom_toolkit.js): each a user's or
// the browser's event, delivered to the toolkit of the running program.
namespace {

template <class Event>
void ToToolkit(Event event)
{
    if (fw::web::WebToolkit* toolkit = fw::web::CurrentWebToolkit())
        event(*toolkit);
}

fw::WidgetEvents& EventsAt(std::uintptr_t address)
{
    return *reinterpret_cast<fw::WidgetEvents*>(address);
}

}

extern "C" {

// `widget` and `form`: the events the widget was made with, whose address
// the page was given then; its element is gone with it, and with it
// every handler that could pass them back.
EMSCRIPTEN_KEEPALIVE void counter_clicked(std::uintptr_t widget)
{
    ToToolkit([widget](fw::web::WebToolkit& toolkit) { toolkit.Clicked(EventsAt(widget)); });
}

EMSCRIPTEN_KEEPALIVE void counter_close_requested(std::uintptr_t form)
{
    ToToolkit([form](fw::web::WebToolkit& toolkit) { toolkit.CloseRequested(EventsAt(form)); });
}

EMSCRIPTEN_KEEPALIVE void counter_tick(unsigned timer)
{
    ToToolkit([timer](fw::web::WebToolkit& toolkit) { toolkit.Tick(timer); });
}

EMSCRIPTEN_KEEPALIVE void counter_settings_changed()
{
    ToToolkit([](fw::web::WebToolkit& toolkit) { toolkit.SettingsChanged(); });
}

EMSCRIPTEN_KEEPALIVE void counter_box_closed(int box)
{
    ToToolkit([box](fw::web::WebToolkit& toolkit) { toolkit.BoxClosed(box); });
}
}
