#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fw {

// Data embedded into the executable at build time, found by name without
// regard to case: registered from the program's own table, or stored by the
// platform in the executable's resources.
struct ResourceRegistration {
    ResourceRegistration(std::string_view name, std::string_view data);
};

std::optional<std::string_view> FindResource(std::string_view name);

// Tests only: hides or replaces a resource for the life of the guard.
class ResourceOverride {
public:
    ResourceOverride(std::string_view name, std::optional<std::string_view> data);
    ~ResourceOverride();
    ResourceOverride(const ResourceOverride&) = delete;
    ResourceOverride& operator=(const ResourceOverride&) = delete;

private:
    std::string name_;
    // The override that was in force before, if any.
    std::optional<std::optional<std::string_view>> previous_;
};

}
