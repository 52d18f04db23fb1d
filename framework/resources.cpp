#include "framework/resources.h"

#include "framework/native_resources.h"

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
std::map<std::string, std::string_view>& registered()
{
    static std::map<std::string, std::string_view> resources;
    return resources;
}

// What tests put in place of a resource, or nullopt to hide one, wherever
// it is stored.
std::map<std::string, std::optional<std::string_view>>& overrides()
{
    static std::map<std::string, std::optional<std::string_view>> resources;
    return resources;
}

}

ResourceRegistration::ResourceRegistration(std::string_view name, std::string_view data)
{
    registered()[upper(name)] = data;
}

std::optional<std::string_view> FindResource(std::string_view name)
{
    std::string key = upper(name);
    if (auto overridden = overrides().find(key); overridden != overrides().end())
        return overridden->second;
    if (auto found = registered().find(key); found != registered().end())
        return found->second;
    return FindNativeResource(key);
}

ResourceOverride::ResourceOverride(std::string_view name, std::optional<std::string_view> data) : name_(upper(name))
{
    if (auto overridden = overrides().find(name_); overridden != overrides().end())
        previous_ = overridden->second;
    overrides()[name_] = data;
}

ResourceOverride::~ResourceOverride()
{
    if (previous_)
        overrides()[name_] = *previous_;
    else
        overrides().erase(name_);
}

}
