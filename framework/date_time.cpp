#include "framework/date_time.h"

#include "framework/runtime.h"
#include "framework/sysutils.h"
#include "framework/time_separator.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::int64_t MsPerDay = 86'400'000;

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

void appendTwoDigits(std::string& out, std::int64_t value)
{
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}

}

TDateTime EncodeDate(int year, int month, int day)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        throw EConvertError("Invalid argument to date encode");
    int dayOfYear = day;
    for (int m = 1; m < month; ++m)
        dayOfYear += daysInMonth(year, m);
    int y = year - 1;
    int dayNumber = y * 365 + y / 4 - y / 100 + y / 400 + dayOfYear - 693594;
    return static_cast<double>(dayNumber);
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0
        || millisecond > 999)
        throw EConvertError("Invalid argument to time encode");
    std::int64_t ms = hour * 3'600'000LL + minute * 60'000LL + second * 1'000LL + millisecond;
    return static_cast<double>(ms) / static_cast<double>(MsPerDay);
}

TDateTime CurrentTime()
{
    fw::LocalTime now = fw::CurrentPlatform().ReadLocalTime();
    double day = EncodeDate(now.year, now.month, now.day);
    double time = EncodeTime(now.hour, now.minute, now.second, now.millisecond);
    return day + time;
}

AnsiString FormatDuration(const AnsiString& pattern, TDateTime duration)
{
    // Rounded, never truncated: the product of two clock readings' difference
    // is a whole number of milliseconds give or take floating-point error.
    // The default rounding mode rounds a half to the even neighbour.
    std::int64_t t = std::llrint(duration.Val * static_cast<double>(MsPerDay));
    std::int64_t r = std::llabs(t) % MsPerDay;
    std::int64_t hours = r / 3'600'000;
    std::int64_t minutes = (r / 60'000) % 60;
    std::int64_t seconds = (r % 60'000) / 1'000;

    const std::string& p = pattern.bytes();
    std::string out;
    for (std::size_t i = 0; i < p.size(); ++i) {
        std::string_view rest(p.data() + i, p.size() - i);
        if (rest.starts_with("hh")) {
            appendTwoDigits(out, hours);
            ++i;
        } else if (rest.starts_with("nn")) {
            appendTwoDigits(out, minutes);
            ++i;
        } else if (rest.starts_with("ss")) {
            appendTwoDigits(out, seconds);
            ++i;
        } else if (p[i] == ':') {
            if (fw::TimeSeparator != '\0')
                out += fw::TimeSeparator;
        } else {
            out += p[i];
        }
    }
    return AnsiString(std::move(out));
}
