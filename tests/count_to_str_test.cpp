#include "headless_fixture.h"

namespace {

struct CountCase {
    std::uint8_t mode;
    std::int32_t count;
    const char* text;
};

const CountCase countCases[] = {
    {0, 0, "00:00"},
    {1, 0, "00:00:00"},
    {2, 0, "00:00:00:0"},
    {3, 0, "00:00:00: 0"},
    {0, 59, "00:59"},
    {0, 60, "01:00"},
    {0, 24 * 60, "24:00"},
    {0, 100 * 60, "100:00"},
    {1, 59, "00:00:59"},
    {1, 60, "00:01:00"},
    {1, 60 * 60 - 1, "00:59:59"},
    {1, 60 * 60, "01:00:00"},
    {1, 25 * 60 * 60, "25:00:00"},
    {2, 9, "00:00:00:9"},
    {2, 10, "00:00:01:0"},
    {2, 600, "00:01:00:0"},
    {3, 7, "00:00:00: 7"},
    {3, 42, "00:00:00:42"},
    {3, 100, "00:00:01: 0"},
    {3, 60 * 100 + 5, "00:01:00: 5"},
    {3, 60 * 60 * 100, "01:00:00: 0"},
    {3, INT32_MAX, "5965:13:56:47"},
    {4, 123, ""},
    {255, 0, ""},
};

void PrintTo(const CountCase& c, std::ostream* os)
{
    *os << "mode " << int(c.mode) << ", count " << c.count;
}

class CountToStrTest : public FormTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountToStrTest, FormatsTicksOfTheMode)
{
    const CountCase& c = GetParam();
    EXPECT_EQ(form->CountToStr(c.count, c.mode).bytes(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Table, CountToStrTest, ::testing::ValuesIn(countCases));

}
