#pragma once

#include <optional>
#include <string_view>

namespace fw {

// A resource that the platform stores in the executable itself, found by
// name; served by the platform backend chosen at build time.
std::optional<std::string_view> FindNativeResource(std::string_view name);

}
