#include "backends/headless/headless_platform.h"

#include <chrono>

namespace fw::headless {

using namespace std::chrono;

HeadlessPlatform::HeadlessPlatform()
{
    SetClock({2026, 1, 1, 12, 0, 0, 0});
}

void HeadlessPlatform::SetClock(const fw::LocalTime& t)
{
    sys_days day{year{t.year} / month{static_cast<unsigned>(t.month)} / static_cast<unsigned>(t.day)};
    milliseconds time = hours{t.hour} + minutes{t.minute} + seconds{t.second} + milliseconds{t.millisecond};
    wallMs_ = (day + time).time_since_epoch().count();
}

void HeadlessPlatform::JumpClock(std::int64_t ms)
{
    wallMs_ += ms;
}

fw::LocalTime HeadlessPlatform::ReadLocalTime()
{
    if (forced_)
        return *forced_;
    sys_time<milliseconds> now{milliseconds{wallMs_}};
    sys_days day = floor<days>(now);
    year_month_day date{day};
    hh_mm_ss time{now - day};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>(time.subseconds().count())};
}

}
