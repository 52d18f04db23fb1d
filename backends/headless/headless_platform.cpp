#include "backends/headless/headless_platform.h"

#include <chrono>

namespace {

constexpr std::int64_t MsPerDay = 86'400'000;

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}

HeadlessPlatform::HeadlessPlatform()
{
    SetClock({2026, 1, 1, 12, 0, 0, 0});
}

void HeadlessPlatform::SetClock(const fw::LocalTime& t)
{
    using namespace std::chrono;
    sys_days day{year{t.year} / month{static_cast<unsigned>(t.month)} / static_cast<unsigned>(t.day)};
    wallMs_ = day.time_since_epoch().count() * MsPerDay + t.hour * 3'600'000LL + t.minute * 60'000LL
        + t.second * 1'000LL + t.millisecond;
}

void HeadlessPlatform::JumpClock(std::int64_t ms)
{
    wallMs_ += ms;
}

fw::LocalTime HeadlessPlatform::ReadLocalTime()
{
    if (forced_)
        return *forced_;
    using namespace std::chrono;
    std::int64_t days = floorDiv(wallMs_, MsPerDay);
    std::int64_t ms = wallMs_ - days * MsPerDay;
    year_month_day date{sys_days{std::chrono::days{days}}};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(ms / 3'600'000),
            static_cast<int>(ms / 60'000 % 60), static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000)};
}
