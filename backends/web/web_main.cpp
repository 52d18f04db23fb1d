#include "app/start.h"
#include "backends/web/dom.h"

// The page runs the program: main starts it and returns, and the page's
// events drive it from then on. When it ends, the page says so.
int main()
{
    StartProgram([](int status) { counter_dom_ended(status); });
    return 0;
}
