#pragma once

#include "kit/platform.h"

namespace fw::web {

// The browser's local clock (Date), its regional formats (Intl) and its
// console.
class WebPlatform : public Platform {
public:
    LocalTime ReadLocalTime() override;
    std::optional<std::string> TimeSeparatorText() override;
    // The file name of the module's script, e.g. "counter.js".
    std::string ExecutableName() override;
    void ReportStartFailure(const AnsiString& message) override;
};

}
