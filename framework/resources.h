#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fw {

// Data embedded into the executable at build time, found by name without
// regard to case.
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
    std::optional<std::string_view> previous_;
};

}
