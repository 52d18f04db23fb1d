// Any text in place of the window description gives a window or a clear
// Exception: never a crash, a hang or unbounded memory.
#include "backends/headless/headless_backend.h"
#include "framework/runtime.h"
#include "counter/counter.h"
#include "framework/resources.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fw::headless::HeadlessBackend backend;
    static bool started = (fw::InitRuntime(backend, backend), true);
    (void)started;

    std::string_view text(reinterpret_cast<const char*>(data), size);
    fw::ResourceOverride description("TFORM1", text);
    try {
        TForm1 form(nullptr);
    } catch (const Exception&) {
    }
    if (backend.WidgetCount() != 0 || backend.RunningTimers() != 0)
        __builtin_trap();  // a failed load must leave nothing behind
    return 0;
}
