#pragma once

#include "kit/platform.h"

namespace fw::posix {

// The system's own clock and the user's locale settings.
class PosixPlatform : public Platform {
public:
    // Takes the regional formats from the user's locale settings.
    PosixPlatform();

    LocalTime ReadLocalTime() override;
    std::optional<std::string> TimeSeparatorText() override;
    std::string ExecutableName() override;
    void ReportStartFailure(const AnsiString& message) override;
};

}
