/*
 * Converts between UTF-8 and the program's 8-bit text, and formats into the latter. Pure ASCII
 * skips the code page converter both ways, as its bytes are the same in either encoding. Other
 * text is first converted whole; only when that fails do the lossy paths go character by
 * character, so that a bad character costs only itself.
 */
#include "kit/ansi_string.h"

#include "kit/code_page.h"

#include <cstdarg>
#include <cstdio>

namespace {

// The bytes of the UTF-8 sequence that `text` starts with, going by its
// lead and continuation bytes; 1 for a byte that starts none.
std::size_t sequenceLength(std::string_view text)
{
    auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2
        : lead >= 0xE0 && lead <= 0xEF                ? 3
        : lead >= 0xF0 && lead <= 0xF4                ? 4
                                                      : 1;
    // A sequence cut off by the end of the text is taken byte by byte: a final E4 B8 gives two
    // question marks.
    if (length > text.size())
        return 1;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return 1;
    return length;
}

bool isAscii(std::string_view text)
{
    for (unsigned char c : text)
        if (c >= 0x80)
            return false;
    return true;
}

}

std::optional<AnsiString> AnsiString::FromUtf8(std::string_view utf8)
{
    if (isAscii(utf8))
        return AnsiString(std::string(utf8));
    std::optional<std::string> ansi = fw::code_page::FromUtf8(utf8);
    if (!ansi)
        return std::nullopt;
    return AnsiString(std::move(*ansi));
}

AnsiString AnsiString::FromUtf8Lossy(std::string_view utf8)
{
    if (std::optional<AnsiString> exact = FromUtf8(utf8))
        return *exact;
    std::string out;
    while (!utf8.empty()) {
        std::size_t length = sequenceLength(utf8);
        std::optional<AnsiString> one = FromUtf8(utf8.substr(0, length));
        out += one ? one->bytes_ : "?";
        utf8.remove_prefix(length);
    }
    return AnsiString(std::move(out));
}

std::string AnsiString::ToUtf8() const
{
    if (IsAscii())
        return bytes_;
    if (std::optional<std::string> whole = fw::code_page::ToUtf8(bytes_))
        return *whole;
    // A stray or unmapped byte shows as U+FFFD instead of hiding the rest:
    // character by character, a failed pair giving up its lead byte alone.
    std::string out;
    std::string_view rest = bytes_;
    while (!rest.empty()) {
        std::size_t length = fw::code_page::IsLeadByte(rest[0]) && rest.size() > 1 ? 2 : 1;
        std::optional<std::string> one = fw::code_page::ToUtf8(rest.substr(0, length));
        out += one ? *one : "\xEF\xBF\xBD";
        // After a failed pair the second byte is tried again by itself, so 0x81 and a space give
        // U+FFFD and the space.
        rest.remove_prefix(one ? length : 1);
    }
    return out;
}

bool AnsiString::IsAscii() const
{
    return isAscii(bytes_);
}

AnsiString& AnsiString::sprintf(const char* format, ...)
{
    char buffer[64];
    std::va_list args;
    va_start(args, format);
    int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (length < 0) {
        bytes_.clear();
        return *this;
    }
    // The returned length leaves out the terminator: 63 characters still fit the buffer, 64 do
    // not.
    if (static_cast<std::size_t>(length) < sizeof buffer) {
        bytes_.assign(buffer, static_cast<std::size_t>(length));
        return *this;
    }
    // An argument must not point into this string's own bytes here: resizing may move them before
    // the second pass reads them.
    bytes_.resize(static_cast<std::size_t>(length));
    // The first pass used up the argument list, so it is started anew.
    va_start(args, format);
    std::vsnprintf(bytes_.data(), bytes_.size() + 1, format, args);
    va_end(args);
    return *this;
}
