#pragma once

#include <optional>
#include <string>
#include <string_view>

// Code page 950 against UTF-8. Each platform backend serves these with its
// own converter; the one chosen at build time is linked in.
namespace fw::code_page {

// A byte from 0x81 to 0xFE leads a two-byte character.
constexpr bool IsLeadByte(char c)
{
    auto byte = static_cast<unsigned char>(c);
    return byte >= 0x81 && byte <= 0xFE;
}

// nullopt when the text is not UTF-8 or code page 950 cannot hold all of it.
std::optional<std::string> FromUtf8(std::string_view utf8);
// nullopt when a byte sequence is not code page 950.
std::optional<std::string> ToUtf8(std::string_view ansi);

}
