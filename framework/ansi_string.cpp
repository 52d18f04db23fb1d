#include "framework/ansi_string.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <iconv.h>

namespace {

constexpr const char* AnsiCodePage = "CP950";

// One descriptor per direction, opened on first use and reset before each
// conversion; iconv_open is far too slow to call per caption.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (valid())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Returns false at the first byte sequence that cannot be converted;
    // `consumed` then tells how far the input was taken.
    bool convert(std::string_view in, std::string& out, std::size_t& consumed)
    {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char buffer[256];
        while (srcLeft > 0) {
            char* dst = buffer;
            std::size_t dstLeft = sizeof buffer;
            std::size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
                consumed = in.size() - srcLeft;
                return false;
            }
        }
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        iconv(cd_, nullptr, nullptr, &dst, &dstLeft);
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        consumed = in.size();
        return true;
    }

private:
    iconv_t cd_;
};

Converter& toAnsi()
{
    thread_local Converter converter(AnsiCodePage, "UTF-8");
    return converter;
}

Converter& toUtf8()
{
    thread_local Converter converter("UTF-8", AnsiCodePage);
    return converter;
}

// The bytes of the UTF-8 sequence that `text` starts with, going by its
// lead and continuation bytes; 1 for a byte that starts none.
std::size_t sequenceLength(std::string_view text)
{
    auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 1;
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
    Converter& converter = toAnsi();
    std::string out;
    std::size_t consumed = 0;
    if (!converter.valid() || !converter.convert(utf8, out, consumed))
        return std::nullopt;
    return AnsiString(std::move(out));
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
    Converter& converter = toUtf8();
    std::string out;
    std::string_view rest = bytes_;
    while (!rest.empty()) {
        std::size_t consumed = 0;
        if (converter.valid() && converter.convert(rest, out, consumed))
            break;
        // A stray or unmapped byte shows as U+FFFD instead of hiding the rest.
        out += "\xEF\xBF\xBD";
        rest.remove_prefix(converter.valid() ? consumed + 1 : 1);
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
    if (static_cast<std::size_t>(length) < sizeof buffer) {
        bytes_.assign(buffer, static_cast<std::size_t>(length));
        return *this;
    }
    bytes_.resize(static_cast<std::size_t>(length));
    va_start(args, format);
    std::vsnprintf(bytes_.data(), bytes_.size() + 1, format, args);
    va_end(args);
    return *this;
}
