// The user's regional time separator, set before the program starts.
#include "program_window.h"
#include "user_time_separator.h"
#include "assistive_access.h"
#include "wide.h"

#include <gtest/gtest.h>

namespace {

struct SeparatorCase {
    const wchar_t* separator;
    const wchar_t* clockReading;  // after the first ticks of 秒
};

void PrintTo(const SeparatorCase& c, std::ostream* os)
{
    *os << '"' << Narrow(c.separator) << '"';
}

class Separator : public ::testing::TestWithParam<SeparatorCase> {};

// The clock reading and the combined one, which is made of it at 秒,
// follow the separator; the tick count's colons are fixed.
TEST_P(Separator, TheClockReadingUsesTheUsersSeparatorFromTheStart)
{
    UserTimeSeparator separator(GetParam().separator);
    ASSERT_TRUE(separator.Set());
    ProgramRun program;
    ProgramWindow window;
    ASSERT_NO_FATAL_FAILURE(Attach(program, window));
    Click(window.buttons[1]);
    EXPECT_EQ(TextOf(window.clock), L"00:00:00");
    std::wstring tick = NextTickReading(window, L"00:00:00");
    EXPECT_TRUE(Matches(tick, L"00:00:0[1-9]")) << Narrow(tick);
    std::wstring clock = TextOf(window.clock);
    EXPECT_TRUE(Matches(clock, GetParam().clockReading)) << Narrow(clock);
    std::wstring mixed = TextOf(window.mixed);
    EXPECT_TRUE(Matches(mixed, GetParam().clockReading)) << Narrow(mixed);
}

INSTANTIATE_TEST_SUITE_P(Program, Separator,
                         ::testing::Values(SeparatorCase{L".", L"00\\.00\\.0[1-9]"}, SeparatorCase{L"", L"00000[1-9]"},
                                           SeparatorCase{L"h:", L"00:00:0[1-9]"},
                                           SeparatorCase{L":", L"00:00:0[1-9]"}));

}
