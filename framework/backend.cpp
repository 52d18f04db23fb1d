#include "framework/backend.h"

#include "framework/sysutils.h"
#include "framework/time_separator.h"

namespace fw {

namespace {
Backend* current = nullptr;
}

void InitRuntime(Backend& backend)
{
    current = &backend;
    ReadRegionalSettings();
}

void ShutdownRuntime()
{
    current = nullptr;
}

Backend& CurrentBackend()
{
    if (!current)
        throw Exception("No backend is installed");
    return *current;
}

}
