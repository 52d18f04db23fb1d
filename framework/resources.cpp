#include "framework/resources.h"

#include <map>
#include <string>

namespace fw {

namespace {

std::string upper(std::string_view name)
{
    std::string out(name);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// Filled by static registrations before main; a function-local table so
// their order across files does not matter.
std::map<std::string, std::string_view>& table()
{
    static std::map<std::string, std::string_view> resources;
    return resources;
}

void put(const std::string& name, std::optional<std::string_view> data)
{
    if (data)
        table()[name] = *data;
    else
        table().erase(name);
}

}

ResourceRegistration::ResourceRegistration(std::string_view name, std::string_view data)
{
    table()[upper(name)] = data;
}

std::optional<std::string_view> FindResource(std::string_view name)
{
    auto found = table().find(upper(name));
    if (found == table().end())
        return std::nullopt;
    return found->second;
}

ResourceOverride::ResourceOverride(std::string_view name, std::optional<std::string_view> data)
    : name_(upper(name)), previous_(FindResource(name))
{
    put(name_, data);
}

ResourceOverride::~ResourceOverride()
{
    put(name_, previous_);
}

}
