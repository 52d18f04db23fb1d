#include "backends/windows/wide_text.h"

#include "backends/windows/text_conversion.h"

namespace fw::windows {

std::wstring Widen(const AnsiString& text)
{
    return ToWide(AnsiCodePage, text.bytes(), Unmappable::Replace).value_or(std::wstring());
}

}
