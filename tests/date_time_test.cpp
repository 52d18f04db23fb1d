#include "headless_fixture.h"

#include "framework/date_time.h"
#include "framework/sysutils.h"

#include <chrono>

namespace {

// Day numbers from the civil calendar of <chrono>, counted from 1899-12-30.
double oracleDay(int y, unsigned m, unsigned d)
{
    using namespace std::chrono;
    sys_days day{year{y} / month{m} / d};
    sys_days epoch{year{1899} / December / 30};
    return static_cast<double>((day - epoch).count());
}

TEST(EncodeDate, MatchesTheCivilCalendarFromYear1To9999)
{
    for (int y = 1; y <= 9999; y += (y < 2100 ? 1 : 7)) {
        for (unsigned m : {1u, 2u, 3u, 12u}) {
            unsigned last = static_cast<unsigned>(
                std::chrono::year_month_day_last{std::chrono::year{y} / std::chrono::month{m} / std::chrono::last}
                    .day());
            for (unsigned d : {1u, last})
                ASSERT_EQ(EncodeDate(y, static_cast<int>(m), static_cast<int>(d)).Val, oracleDay(y, m, d))
                    << y << "-" << m << "-" << d;
        }
    }
    EXPECT_EQ(EncodeDate(1899, 12, 30).Val, 0.0);
    EXPECT_EQ(EncodeDate(9999, 12, 31).Val, 2958465.0);
    EXPECT_EQ(EncodeDate(1, 1, 1).Val, -693593.0);
}

TEST(EncodeDate, LeapRules)
{
    EXPECT_NO_THROW(EncodeDate(2000, 2, 29));
    EXPECT_NO_THROW(EncodeDate(2024, 2, 29));
    EXPECT_THROW(EncodeDate(1900, 2, 29), EConvertError);
    EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
}

struct BadFields {
    fw::LocalTime time;
    const char* message;
};

void PrintTo(const BadFields& c, std::ostream* os)
{
    *os << c.time.year << "-" << c.time.month << "-" << c.time.day << " " << c.time.hour << ":" << c.time.minute << ":"
        << c.time.second << "." << c.time.millisecond;
}

class CurrentTimeFaults : public HeadlessTest, public ::testing::WithParamInterface<BadFields> {};

TEST_P(CurrentTimeFaults, RaiseTheConversionError)
{
    backend.ForceClockFields(GetParam().time);
    try {
        CurrentTime();
        FAIL() << "no exception";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message().bytes(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, CurrentTimeFaults,
                         ::testing::Values(BadFields{{0, 1, 1, 0, 0, 0, 0}, "Invalid argument to date encode"},
                                           BadFields{{10000, 1, 1, 0, 0, 0, 0}, "Invalid argument to date encode"},
                                           BadFields{{2026, 13, 1, 0, 0, 0, 0}, "Invalid argument to date encode"},
                                           BadFields{{2026, 4, 31, 0, 0, 0, 0}, "Invalid argument to date encode"},
                                           BadFields{{2026, 0, 1, 0, 0, 0, 0}, "Invalid argument to date encode"},
                                           BadFields{{2026, 1, 0, 0, 0, 0, 0}, "Invalid argument to date encode"},
                                           BadFields{{2026, 1, 1, 24, 0, 0, 0}, "Invalid argument to time encode"},
                                           BadFields{{2026, 1, 1, 0, 60, 0, 0}, "Invalid argument to time encode"},
                                           BadFields{{2026, 1, 1, 0, 0, 60, 0}, "Invalid argument to time encode"},
                                           BadFields{{2026, 1, 1, 0, 0, 0, 1000}, "Invalid argument to time encode"},
                                           BadFields{{2026, 1, 1, -1, 0, 0, 0}, "Invalid argument to time encode"},
                                           BadFields{{2026, 1, 1, 0, -1, 0, 0}, "Invalid argument to time encode"},
                                           BadFields{{2026, 1, 1, 0, 0, -1, 0}, "Invalid argument to time encode"},
                                           BadFields{{2026, 1, 1, 0, 0, 0, -1}, "Invalid argument to time encode"}));

TEST_F(HeadlessTest, CurrentTimeIsDayPlusFractionOfTheDay)
{
    backend.SetClock({2026, 12, 16, 6, 0, 0, 0});
    EXPECT_EQ(CurrentTime().Val, oracleDay(2026, 12, 16) + 0.25);
    backend.SetClock({1899, 12, 30, 0, 0, 0, 1});
    EXPECT_EQ(CurrentTime().Val, 1.0 / 86'400'000.0);
}

}
