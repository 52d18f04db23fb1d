// What the Windows platform answers of itself: the clock's fields.
#include "platforms/windows/windows_platform.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// The fields are GetLocalTime's, to the millisecond, as read between two
// looks within one second.
TEST(WindowsClock, FieldsAreTheLocalTimesToTheMillisecond)
{
    fw::windows::WindowsPlatform platform;
    for (int attempt = 0; attempt < 100; ++attempt) {
        SYSTEMTIME before{}, after{};
        GetLocalTime(&before);
        fw::LocalTime read = platform.ReadLocalTime();
        GetLocalTime(&after);
        if (before.wSecond != after.wSecond || before.wMinute != after.wMinute)
            continue;
        EXPECT_EQ(read.year, before.wYear);
        EXPECT_EQ(read.month, before.wMonth);
        EXPECT_EQ(read.day, before.wDay);
        EXPECT_EQ(read.hour, before.wHour);
        EXPECT_EQ(read.minute, before.wMinute);
        EXPECT_EQ(read.second, before.wSecond);
        EXPECT_GE(read.millisecond, before.wMilliseconds);
        EXPECT_LE(read.millisecond, after.wMilliseconds);
        return;
    }
    FAIL() << "no two looks within one second";
}

}
