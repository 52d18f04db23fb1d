#include "backends/web/web_toolkit.h"

#include <emscripten.h>

// What the page calls in the module (dom_toolkit.js): each a user's or
// the browser's event, delivered to the toolkit of the running program.
namespace {

template <class Event>
void ToToolkit(Event event)
{
    if (fw::web::WebToolkit* toolkit = fw::web::CurrentWebToolkit())
        event(*toolkit);
}

}

extern "C" {

EMSCRIPTEN_KEEPALIVE void counter_clicked(unsigned widget)
{
    ToToolkit([widget](fw::web::WebToolkit& toolkit) { toolkit.Clicked(widget); });
}

EMSCRIPTEN_KEEPALIVE void counter_close_requested(unsigned form)
{
    ToToolkit([form](fw::web::WebToolkit& toolkit) { toolkit.CloseRequested(form); });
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
