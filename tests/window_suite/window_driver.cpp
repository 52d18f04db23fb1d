#include "window_driver.h"

std::optional<Picture> WindowDriver::Pixels(const TRect& area)
{
    std::optional<Picture> last = Look(area);
    if (!last)
        return std::nullopt;
    const LookPace pace = Pace();
    for (int round = 0; round < pace.rounds; ++round) {
        Pass(pace.interval);
        std::optional<Picture> now = Look(area);
        if (now == last)
            break;
        last = std::move(now);
    }
    return last;
}
