#include "app/start.h"

#include "backends/posix/posix_platform.h"

int main(int argc, char** argv)
{
    fw::posix::PosixPlatform platform;
    std::unique_ptr<fw::Toolkit> desktop = StartDesktop(argc, argv);
    if (!desktop)
        return 1;
    return RunApplication(platform, *desktop, ExecutablePath(argv[0]));
}
