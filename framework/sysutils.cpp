#include "framework/sysutils.h"

#include <charconv>

AnsiString IntToStr(std::int64_t value)
{
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return AnsiString(std::string(buffer, result.ptr));
}
