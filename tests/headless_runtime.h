#pragma once

#include "backends/headless/headless_backend.h"
#include "framework/application.h"
#include "framework/runtime.h"
#include "framework/time_separator.h"

// A runtime on the headless backend for as long as this lives, the clock
// at 2026-01-01 12:00:00.000; what a run leaves in the framework goes with
// it, so that the next one starts as the program does.
class HeadlessRuntime {
public:
    HeadlessRuntime() { fw::InitRuntime(backend, backend); }
    ~HeadlessRuntime()
    {
        Application->DestroyForms();
        fw::ShutdownRuntime();
        fw::TimeSeparator = ':';
    }
    HeadlessRuntime(const HeadlessRuntime&) = delete;
    HeadlessRuntime& operator=(const HeadlessRuntime&) = delete;

    fw::headless::HeadlessBackend backend;
};
