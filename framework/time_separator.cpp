#include "framework/time_separator.h"

#include "framework/runtime.h"

namespace fw {

char TimeSeparator = ':';

char SeparatorFromText(std::optional<std::string_view> regional)
{
    if (!regional)
        return ':';
    if (regional->empty())
        return '\0';
    if (regional->size() == 1)
        return (*regional)[0];
    return ':';
}

void ReadRegionalSettings()
{
    std::optional<std::string> text = CurrentPlatform().TimeSeparatorText();
    TimeSeparator = text ? SeparatorFromText(std::string_view(*text)) : SeparatorFromText(std::nullopt);
}

}
