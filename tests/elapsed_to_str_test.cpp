#include "headless_fixture.h"

#include "framework/time_separator.h"

namespace {

struct ElapsedCase {
    fw::LocalTime start;
    fw::LocalTime now;
    const char* minutes;
    const char* seconds;
};

const ElapsedCase elapsedCases[] = {
    {{2026, 3, 1, 12, 0, 0, 0}, {2026, 3, 1, 12, 0, 0, 0}, "00:00", "00:00:00"},
    {{2026, 3, 1, 10, 0, 0, 0}, {2026, 3, 1, 10, 0, 1, 500}, "00:00", "00:00:01"},
    {{2026, 3, 1, 12, 0, 0, 0}, {2026, 3, 1, 12, 0, 59, 999}, "00:00", "00:00:59"},
    {{2026, 3, 1, 9, 58, 30, 250}, {2026, 3, 1, 11, 0, 45, 249}, "01:02", "01:02:14"},
    {{2026, 3, 1, 0, 0, 0, 0}, {2026, 3, 1, 23, 59, 59, 999}, "23:59", "23:59:59"},
    {{2026, 3, 1, 23, 59, 30, 0}, {2026, 3, 2, 0, 0, 10, 0}, "00:00", "00:00:40"},
    {{2026, 3, 1, 8, 0, 0, 0}, {2026, 3, 2, 8, 0, 0, 0}, "00:00", "00:00:00"},
    {{2026, 3, 1, 8, 0, 0, 0}, {2026, 3, 2, 9, 0, 0, 0}, "01:00", "01:00:00"},
    {{2026, 3, 1, 12, 0, 0, 0}, {2026, 3, 1, 10, 30, 0, 0}, "01:30", "01:30:00"},
    {{2026, 3, 1, 12, 0, 0, 0}, {2026, 3, 1, 11, 59, 59, 999}, "00:00", "00:00:00"},
    // Far ends of the calendar: whole days drop out exactly.
    {{1, 1, 1, 0, 0, 0, 0}, {9999, 12, 31, 23, 59, 59, 999}, "23:59", "23:59:59"},
    {{9999, 12, 31, 0, 0, 0, 1}, {9999, 12, 31, 0, 0, 1, 0}, "00:00", "00:00:00"},
};

void PrintTo(const ElapsedCase& c, std::ostream* os)
{
    *os << c.seconds;
}

class ElapsedToStrTest : public FormTest, public ::testing::WithParamInterface<ElapsedCase> {};

TEST_P(ElapsedToStrTest, WritesTheClockDifferenceWithinItsDay)
{
    const ElapsedCase& c = GetParam();
    backend.SetClock(c.start);
    TDateTime start = CurrentTime();
    backend.SetClock(c.now);
    EXPECT_EQ(form->ElapsedToStr(start, "hh:nn").bytes(), c.minutes);
    EXPECT_EQ(form->ElapsedToStr(start, "hh:nn:ss").bytes(), c.seconds);
}

INSTANTIATE_TEST_SUITE_P(Table, ElapsedToStrTest, ::testing::ValuesIn(elapsedCases));

TEST(FormatDuration, RoundsTheProductToWholeMilliseconds)
{
    EXPECT_EQ(FormatDuration("hh:nn:ss", 0.99999999999).bytes(), "00:00:00");
    EXPECT_EQ(FormatDuration("hh:nn:ss", 999.9999 / 86'400'000.0).bytes(), "00:00:01");
    EXPECT_EQ(FormatDuration("hh:nn:ss", -(3600.0 + 120 + 3) / 86'400.0).bytes(), "01:02:03");
}

struct SeparatorCase {
    std::optional<std::string> regional;
    const char* text;
};

void PrintTo(const SeparatorCase& c, std::ostream* os)
{
    *os << (c.regional ? "\"" + *c.regional + "\"" : std::string("none"));
}

class RegionalSeparator : public HeadlessTest, public ::testing::WithParamInterface<SeparatorCase> {};

TEST_P(RegionalSeparator, FollowsTheSettingFromTheNextCallOn)
{
    backend.SetTimeSeparatorText(GetParam().regional);
    backend.AnnounceSettingsChange();
    EXPECT_EQ(FormatDuration("hh:nn:ss", (3600.0 + 120 + 3) / 86'400.0).bytes(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Settings, RegionalSeparator,
                         ::testing::Values(SeparatorCase{".", "01.02.03"}, SeparatorCase{"", "010203"},
                                           SeparatorCase{"::", "01:02:03"}, SeparatorCase{"\xAE\xC9", "01:02:03"},
                                           SeparatorCase{std::nullopt, "01:02:03"}));

}
