#include "framework/resources.h"

#include "kit/native_resources.h"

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

using Table = std::map<std::string, std::string_view>;
using OverrideTable = std::map<std::string, std::optional<std::string_view>>;

// The registrations, made by static registrations before main: the first
// of them makes the table, whatever the order of the files' initialisation.
// The overrides, what tests put in place of a resource or nullopt to hide
// one wherever it is stored: made by the first test that needs one. Plain
// pointers set once on the thread that starts the program rather than
// function-local statics: the runtime's first guarded static starts its
// threads library, which costs Wine three requests to its server at
// start-up. Never destroyed: an override that is a static itself may end
// after them.
constinit Table* registered = nullptr;
constinit OverrideTable* overrides = nullptr;

template <class Map>
Map& Made(Map*& table)
{
    if (!table)
        table = new Map;
    return *table;
}

}

ResourceRegistration::ResourceRegistration(std::string_view name, std::string_view data)
{
    Made(registered)[upper(name)] = data;
}

std::optional<std::string_view> FindResource(std::string_view name)
{
    std::string key = upper(name);
    if (overrides)
        if (auto overridden = overrides->find(key); overridden != overrides->end())
            return overridden->second;
    if (registered)
        if (auto found = registered->find(key); found != registered->end())
            return found->second;
    return FindNativeResource(key);
}

ResourceOverride::ResourceOverride(std::string_view name, std::optional<std::string_view> data) : name_(upper(name))
{
    OverrideTable& table = Made(overrides);
    if (auto overridden = table.find(name_); overridden != table.end())
        previous_ = overridden->second;
    table[name_] = data;
}

ResourceOverride::~ResourceOverride()
{
    if (previous_)
        (*overrides)[name_] = *previous_;
    else
        overrides->erase(name_);
}

}
