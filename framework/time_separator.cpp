#include "framework/time_separator.h"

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

void ReadRegionalSettings(Platform& platform)
{
    std::optional<std::string> text = platform.TimeSeparatorText();
    TimeSeparator = text ? SeparatorFromText(std::string_view(*text)) : SeparatorFromText(std::nullopt);
}

}
