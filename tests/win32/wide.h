#pragma once

// UTF-8 as the tests write their texts, wide as the windows hold them.
#include "platforms/windows/text_conversion.h"

#include <string>
#include <string_view>

inline std::wstring Wide(std::string_view utf8)
{
    return fw::windows::ToWide(CP_UTF8, utf8, fw::windows::Unmappable::Replace).value_or(std::wstring());
}

inline std::string Narrow(std::wstring_view wide)
{
    return fw::windows::FromWide(CP_UTF8, wide, fw::windows::Unmappable::Replace).value_or(std::string());
}
