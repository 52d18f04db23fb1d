/*
 * Converts between UTF-8 and the form's code page in two steps, either of which can refuse the
 * whole text: the first on malformed input, the second on a character that the target lacks.
 */
#include "kit/code_page.h"

#include "platforms/windows/text_conversion.h"

namespace fw::code_page {

using windows::AnsiCodePage;
using windows::FromWide;
using windows::ToWide;
using windows::Unmappable;

// Both directions pass through UTF-16, the system's own text.
std::optional<std::string> FromUtf8(std::string_view utf8)
{
    std::optional<std::wstring> wide = ToWide(CP_UTF8, utf8, Unmappable::Fail);
    return wide ? FromWide(AnsiCodePage, *wide, Unmappable::Fail) : std::nullopt;
}

std::optional<std::string> ToUtf8(std::string_view ansi)
{
    std::optional<std::wstring> wide = ToWide(AnsiCodePage, ansi, Unmappable::Fail);
    return wide ? FromWide(CP_UTF8, *wide, Unmappable::Fail) : std::nullopt;
}

}
