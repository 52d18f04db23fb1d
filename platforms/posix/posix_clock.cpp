#include "platforms/posix/posix_clock.h"

#include <ctime>

namespace fw::posix {

LocalTime ReadLocalClock()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // Looking for a new zone costs a look at the zone file; once per second
    // of the clock is soon enough for a change of zone to show. Daylight
    // saving needs no look: the loaded rules hold it.
    static std::time_t zoneReadAt = -1;
    if (now.tv_sec != zoneReadAt) {
        tzset();
        zoneReadAt = now.tv_sec;
    }
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    // A zone with leap seconds can name second 60; it is held at 59 so that
    // the clock reading does not fail for that second.
    int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    return {local.tm_year + 1900,
            local.tm_mon + 1,
            local.tm_mday,
            local.tm_hour,
            local.tm_min,
            second,
            static_cast<int>(now.tv_nsec / 1'000'000)};
}

}
