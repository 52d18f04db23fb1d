/*
 * Converts in two calls of the system's converter, one to measure the result and one to fill a
 * string of that size. The flags are settled before the first call, so a refused character shows
 * there and the second call's result goes unread.
 */
#include "platforms/windows/text_conversion.h"

namespace fw::windows {

std::optional<std::wstring> ToWide(UINT codePage, std::string_view text, Unmappable unmappable)
{
    // The system's converter fails on a length of zero, so an empty text is answered here.
    if (text.empty())
        return std::wstring();
    DWORD flags = unmappable == Unmappable::Fail ? MB_ERR_INVALID_CHARS : 0;
    int length = MultiByteToWideChar(codePage, flags, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (length <= 0)
        return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, flags, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

std::optional<std::string> FromWide(UINT codePage, std::wstring_view wide, Unmappable unmappable)
{
    if (wide.empty())
        return std::string();
    // The UTF-8 converter takes no default character; for another code
    // page a character it lacks must fail rather than become a look-alike.
    bool fail = unmappable == Unmappable::Fail;
    BOOL usedDefault = FALSE;
    DWORD flags = !fail ? 0 : codePage == CP_UTF8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL* lossy = fail && codePage != CP_UTF8 ? &usedDefault : nullptr;
    int size = static_cast<int>(wide.size());
    int length = WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, nullptr, lossy);
    // No flag makes the converter fail on a character that a code page other than UTF-8 lacks: it
    // still returns a length, and usedDefault alone tells.
    if (length <= 0 || usedDefault)
        return std::nullopt;
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, flags, wide.data(), size, text.data(), length, nullptr, nullptr);
    return text;
}

}
