// What the POSIX platform answers of itself: the clock's fields and the
// executable's name.
#include "platforms/posix/posix_clock.h"
#include "platforms/posix/posix_platform.h"

#include <cerrno>
#include <clocale>
#include <ctime>
#include <gtest/gtest.h>
#include <string>

namespace {

// The fields are those of the real-time clock in the local zone, to the
// millisecond, as read between two looks within one second.
TEST(PosixClock, FieldsAreTheRealTimeClocksInTheLocalZone)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        timespec before{}, after{};
        clock_gettime(CLOCK_REALTIME, &before);
        fw::LocalTime read = fw::posix::ReadLocalClock();
        clock_gettime(CLOCK_REALTIME, &after);
        if (before.tv_sec != after.tv_sec)
            continue;
        std::tm local{};
        localtime_r(&before.tv_sec, &local);
        EXPECT_EQ(read.year, local.tm_year + 1900);
        EXPECT_EQ(read.month, local.tm_mon + 1);
        EXPECT_EQ(read.day, local.tm_mday);
        EXPECT_EQ(read.hour, local.tm_hour);
        EXPECT_EQ(read.minute, local.tm_min);
        EXPECT_EQ(read.second, local.tm_sec);
        EXPECT_GE(read.millisecond, before.tv_nsec / 1'000'000);
        EXPECT_LE(read.millisecond, after.tv_nsec / 1'000'000);
        return;
    }
    FAIL() << "no two looks within one second";
}

// The file's name alone, without the folder it is in.
TEST(PosixPlatform, ExecutableNameIsTheFilesName)
{
    std::string locale = std::setlocale(LC_ALL, nullptr);
    std::string name = fw::posix::PosixPlatform().ExecutableName();
    std::setlocale(LC_ALL, locale.c_str());
    EXPECT_EQ(name, program_invocation_short_name);
}

}
