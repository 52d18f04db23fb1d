#include "kit/native_resources.h"

namespace fw {

// An ELF executable has no resource section: every resource is embedded
// through the framework's own table.
std::optional<std::string_view> FindNativeResource(std::string_view)
{
    return std::nullopt;
}

}
