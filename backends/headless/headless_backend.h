#pragma once

#include "backends/headless/headless_platform.h"
#include "backends/headless/headless_toolkit.h"

namespace fw::headless {

// Both fakes in one object for tests, the toolkit's time moving the
// platform's clock: install it as both parts of the runtime.
class HeadlessBackend : public HeadlessPlatform, public HeadlessToolkit {
public:
    explicit HeadlessBackend(LoopShape shape = LoopShape::Blocking)
        : HeadlessToolkit(static_cast<HeadlessPlatform&>(*this), shape)
    {
    }
};

}
