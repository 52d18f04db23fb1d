// The real clock source misbehaving under the running window. Each case is
// run by its own test with the clock faked from outside (libfaketime, the
// monotonic clock left alone so that timers keep running) or the zone
// changed in a private mount namespace; COUNTER_CLOCK_CASE names the case.
#include "qt_fixture.h"

#include <cstdlib>
#include <fstream>

namespace {

std::string clockCase()
{
    const char* name = std::getenv("COUNTER_CLOCK_CASE");
    return name ? name : "";
}

class ClockFault : public WindowTest {
protected:
    // Starts 秒 and returns the clock reading of each of the first `ticks`
    // ticks; `between(n)` runs after tick n has been seen.
    std::vector<std::string> Run(int ticks, const std::function<void(int)>& between = {})
    {
        QTest::mouseClick(ButtonOf(form->Button2), Qt::LeftButton);
        std::vector<std::string> readings;
        for (int n = 1; n <= ticks; ++n) {
            char expected[16];
            std::snprintf(expected, sizeof expected, "00:00:%02d", n);
            EXPECT_TRUE(QTest::qWaitFor([&] { return Text(form->Label1) == expected; }, 5000)) << "tick " << n;
            readings.push_back(Text(form->Label2));
            EXPECT_EQ(Text(form->Label4), readings.back());
            if (between)
                between(n);
        }
        return readings;
    }

    static void WriteOffset(const char* offset)
    {
        std::ofstream(std::getenv("FAKETIME_TIMESTAMP_FILE"), std::ios::trunc) << offset << "\n";
    }
};

TEST_F(ClockFault, Case)
{
    const std::string name = clockCase();
    if (name == "midnight") {
        // Started at 23:59:57: the reading goes on through midnight.
        TDateTime before = CurrentTime();
        EXPECT_EQ(Run(5), (std::vector<std::string>{"00:00:01", "00:00:02", "00:00:03", "00:00:04", "00:00:05"}));
        EXPECT_EQ(static_cast<int>(CurrentTime().Val), static_cast<int>(before.Val) + 1) << "midnight not crossed";
    } else if (name == "spring") {
        // 01:59:58 CET; at 02:00 the wall clock moves on to 03:00 CEST.
        EXPECT_EQ(Run(3), (std::vector<std::string>{"00:00:01", "01:00:02", "01:00:03"}));
    } else if (name == "autumn") {
        // 02:59:58 CEST; at 03:00 the wall clock goes back to 02:00 CET. The
        // reading is the distance to the start, its milliseconds dropped:
        // 2.0x s after it by the ticks is 59:57.9x before it by the clock.
        EXPECT_EQ(Run(3), (std::vector<std::string>{"00:00:01", "00:59:57", "00:59:56"}));
    } else if (name == "back") {
        WriteOffset("+0");
        auto readings = Run(3, [](int n) {
            if (n == 1)
                WriteOffset("-90m");
        });
        // 2.0x s after the start by the ticks, 89:57.9x before it by the clock.
        EXPECT_EQ(readings, (std::vector<std::string>{"00:00:01", "01:29:57", "01:29:56"}));
    } else if (name == "forward") {
        WriteOffset("+0");
        auto readings = Run(3, [](int n) {
            if (n == 1)
                WriteOffset("+25h");
        });
        EXPECT_EQ(readings, (std::vector<std::string>{"00:00:01", "01:00:02", "01:00:03"}));
    } else if (name == "zone") {
        // UTC until the first tick, then Tokyo: nine hours on.
        auto readings = Run(3, [](int n) {
            if (n == 1) {
                ASSERT_EQ(std::system("mount --bind /usr/share/zoneinfo/Asia/Tokyo /etc/localtime"), 0);
            }
        });
        EXPECT_EQ(readings, (std::vector<std::string>{"00:00:01", "09:00:02", "09:00:03"}));
    } else {
        FAIL() << "COUNTER_CLOCK_CASE is not set to a known case: " << name;
    }
}

}

int main(int argc, char** argv)
{
    return RunQtTests(argc, argv);
}
