#pragma once

#include "framework/component.h"

namespace fw {

// Runs an event handler. An exception leaving it goes to the exception
// hook and never further: nothing may unwind into the toolkit's loop.
void DispatchEvent(const TNotifyEvent& handler, TObject* sender);

// Called with the exception in flight; the application installs its own.
// Without one, the exception is dropped.
using ExceptionHook = void (*)(TObject* sender);
void SetExceptionHook(ExceptionHook hook);

}
