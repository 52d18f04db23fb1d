#include "framework/code_page.h"

#include <windows.h>

namespace fw::code_page {

namespace {

constexpr UINT AnsiCodePage = 950;

// Both directions pass through UTF-16, the system's own text.
std::optional<std::wstring> toWide(UINT codePage, std::string_view text)
{
    if (text.empty())
        return std::wstring();
    int length = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (length <= 0)
        return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

std::optional<std::string> fromWide(UINT codePage, const std::wstring& wide)
{
    if (wide.empty())
        return std::string();
    // The UTF-8 converter takes no default character; for code page 950 a
    // character it lacks must fail rather than become a look-alike.
    BOOL usedDefault = FALSE;
    DWORD flags = codePage == CP_UTF8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL* lossy = codePage == CP_UTF8 ? nullptr : &usedDefault;
    int length = WideCharToMultiByte(codePage, flags, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, lossy);
    if (length <= 0 || usedDefault)
        return std::nullopt;
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, flags, wide.data(), static_cast<int>(wide.size()), text.data(), length, nullptr, nullptr);
    return text;
}

}

std::optional<std::string> FromUtf8(std::string_view utf8)
{
    std::optional<std::wstring> wide = toWide(CP_UTF8, utf8);
    return wide ? fromWide(AnsiCodePage, *wide) : std::nullopt;
}

std::optional<std::string> ToUtf8(std::string_view ansi)
{
    std::optional<std::wstring> wide = toWide(AnsiCodePage, ansi);
    return wide ? fromWide(CP_UTF8, *wide) : std::nullopt;
}

}
