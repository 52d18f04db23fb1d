// Hours of 100 Hz ticks on the virtual clock, some late and merged, every
// tick's readings checked against texts worked out here from the rules.
// COUNTER_LONG_RUN_HOURS sets the length (1 by default; 24 for a full day).
#include "headless_fixture.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

std::string twoDigits(long long value)
{
    return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

std::string tickReading(long long ticks)
{
    long long hundredths = ticks % 100;
    long long seconds = ticks / 100;
    std::string text =
        twoDigits(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60) + ":";
    return text + (hundredths < 10 ? " " : "") + std::to_string(hundredths);
}

std::string combinedReading(long long elapsedMs, long long ticks)
{
    long long seconds = elapsedMs / 1000 % 86400;
    return twoDigits(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60) + ":"
        + std::to_string(ticks % 100);
}

long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

TEST_F(FormTest, HundredthsForHoursAgreeWithTheRulesOnEveryTick)
{
    const char* setting = std::getenv("COUNTER_LONG_RUN_HOURS");
    const long long hours = setting ? std::atoll(setting) : 1;
    const long long end = hours * 3'600'000;
    auto started = std::chrono::steady_clock::now();

    // "無法顯示" and four blanks, as code page 950 holds them.
    const std::string notShown = "\xB5\x4C\xAA\x6B\xC5\xE3\xA5\xDC    ";
    Click(form->Button4);
    long long ticks = 0;
    long long elapsed = 0;
    [[maybe_unused]] long residentAfterAMinute = 0;
    while (elapsed < end) {
        // Every 997th tick comes a quarter of a second late, the missed ticks
        // merged into it; the next one is due one period after it.
        bool late = (ticks + 1) % 997 == 0;
        long long step = late ? 250 : 10;
        if (late)
            backend.Stall(step);
        else
            backend.Advance(step);
        elapsed += step;
        ++ticks;
        ASSERT_EQ(form->Label1->Caption().bytes(), tickReading(ticks)) << "tick " << ticks;
        ASSERT_EQ(form->Label4->Caption().bytes(), combinedReading(elapsed, ticks)) << "tick " << ticks;
        ASSERT_EQ(form->Label2->Caption().bytes(), notShown);
        if (elapsed == 60'000)
            residentAfterAMinute = residentKiB();
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%lld simulated hour(s), %lld ticks, in %.1f s\n", hours, ticks, seconds);
#if !defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer freed memory sits in quarantine, so the figure
    // means something only without it.
    EXPECT_LT(residentKiB() - residentAfterAMinute, 256) << "resident memory grew";
#endif
}

}
