#include "kit/native_resources.h"

#include <string>
#include <windows.h>

namespace fw {

// Resources compiled into the executable as RCDATA; loaded resources stay
// mapped for the life of the process, so the view needs no owner.
std::optional<std::string_view> FindNativeResource(std::string_view name)
{
    std::string key(name);
    HRSRC resource = FindResourceA(nullptr, key.c_str(), MAKEINTRESOURCEA(10));  // RT_RCDATA
    if (!resource)
        return std::nullopt;
    HGLOBAL loaded = LoadResource(nullptr, resource);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data)
        return std::nullopt;
    return std::string_view(static_cast<const char*>(data), SizeofResource(nullptr, resource));
}

}
