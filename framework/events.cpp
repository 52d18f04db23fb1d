#include "framework/events.h"

namespace fw {

namespace {
ExceptionHook exceptionHook = nullptr;
}

void SetExceptionHook(ExceptionHook hook)
{
    exceptionHook = hook;
}

void DispatchEvent(const TNotifyEvent& handler, TObject* sender)
{
    if (!handler)
        return;
    try {
        handler(sender);
    } catch (...) {
        try {
            if (exceptionHook)
                exceptionHook(sender);
        } catch (...) {
        }
    }
}

}
