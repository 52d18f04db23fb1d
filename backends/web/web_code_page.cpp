#include "kit/code_page.h"

// Both directions go through the browser's text decoders (code_page.js).
// Each returns the converted length, or -1 when the input cannot be
// converted.
extern "C" {
int counter_big5_to_utf8(const char* input, int length, char* out, int capacity);
int counter_utf8_to_big5(const char* input, int length, char* out, int capacity);
}

namespace {

// A byte of code page 950 becomes at most two of UTF-8 (a two-byte
// character three, and the few that decode to a pair of code points four),
// and one of UTF-8 at most one byte of code page 950, with room for the
// terminator stringToUTF8 writes.
template <class Convert>
std::optional<std::string> Converted(std::string_view text, std::size_t bytesPerByte, Convert convert)
{
    if (text.empty())
        return std::string();
    std::string out(text.size() * bytesPerByte + 1, '\0');
    int length = convert(text.data(), static_cast<int>(text.size()), out.data(), static_cast<int>(out.size()));
    if (length < 0)
        return std::nullopt;
    out.resize(static_cast<std::size_t>(length));
    return out;
}

}

namespace fw::code_page {

std::optional<std::string> FromUtf8(std::string_view utf8)
{
    return Converted(utf8, 1, counter_utf8_to_big5);
}

std::optional<std::string> ToUtf8(std::string_view ansi)
{
    return Converted(ansi, 2, counter_big5_to_utf8);
}

}
