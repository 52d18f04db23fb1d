#include "backends/posix/posix_platform.h"

#include "backends/posix/posix_clock.h"
#include "backends/posix/posix_locale.h"

#include <clocale>

namespace fw::posix {

PosixPlatform::PosixPlatform()
{
    std::setlocale(LC_ALL, "");
}

LocalTime PosixPlatform::ReadLocalTime()
{
    return ReadLocalClock();
}

std::optional<std::string> PosixPlatform::TimeSeparatorText()
{
    return CurrentTimeSeparator();
}

}
