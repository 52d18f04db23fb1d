/*
 * Converts between UTF-8 and code page 950, with one converter for each direction and thread. A
 * descriptor holds conversion state, so threads must not share one.
 */
#include "kit/code_page.h"
#include "platforms/posix/iconv_converter.h"

namespace fw::code_page {

namespace {

constexpr const char* AnsiCodePage = "CP950";

}

std::optional<std::string> FromUtf8(std::string_view utf8)
{
    thread_local posix::IconvConverter converter(AnsiCodePage, "UTF-8");
    return converter.Convert(utf8);
}

std::optional<std::string> ToUtf8(std::string_view ansi)
{
    thread_local posix::IconvConverter converter("UTF-8", AnsiCodePage);
    return converter.Convert(ansi);
}

}
