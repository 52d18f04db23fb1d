#include "framework/runtime.h"

#include "framework/sysutils.h"
#include "framework/time_separator.h"

namespace fw {

namespace {

Platform* platform = nullptr;
Toolkit* toolkit = nullptr;

class Desktop : public DesktopEvents {
public:
    void BackendSettingsChanged() override
    {
        if (platform)
            ReadRegionalSettings(*platform);
    }
};

Desktop desktop;

}

void InitRuntime(Platform& p, Toolkit& t)
{
    platform = &p;
    toolkit = &t;
    toolkit->SetDesktopEvents(desktop);
    ReadRegionalSettings(p);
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
