/*
 * Turns form text into UTF-16 for display; a failed conversion gives an empty string.
 */
#include "platforms/windows/wide_text.h"

#include "platforms/windows/text_conversion.h"

namespace fw::windows {

std::wstring Widen(const AnsiString& text)
{
    return ToWide(AnsiCodePage, text.bytes(), Unmappable::Replace).value_or(std::wstring());
}

}
