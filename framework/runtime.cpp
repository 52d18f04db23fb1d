#include "framework/runtime.h"

#include "framework/sysutils.h"
#include "framework/time_separator.h"

namespace fw {

namespace {
Platform* platform = nullptr;
Toolkit* toolkit = nullptr;
}

void InitRuntime(Platform& p, Toolkit& t)
{
    platform = &p;
    toolkit = &t;
    ReadRegionalSettings();
}

void ShutdownRuntime()
{
    platform = nullptr;
    toolkit = nullptr;
}

Platform& CurrentPlatform()
{
    if (!platform)
        throw Exception("No platform is installed");
    return *platform;
}

Toolkit& CurrentToolkit()
{
    if (!toolkit)
        throw Exception("No toolkit is installed");
    return *toolkit;
}

}
