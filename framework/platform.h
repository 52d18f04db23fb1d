#pragma once

#include <optional>
#include <string>

// What the components need of the operating system: the wall clock and
// the regional settings. Nothing here draws or waits.
namespace fw {

struct LocalTime {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Local wall clock with its millisecond field.
    virtual LocalTime ReadLocalTime() = 0;
    // The regional time separator as text of code page 950; nullopt when
    // the platform has no regional data.
    virtual std::optional<std::string> TimeSeparatorText() = 0;
};

}
