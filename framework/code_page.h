#pragma once

#include <optional>
#include <string>
#include <string_view>

// Code page 950 against UTF-8. Each platform backend serves these with its
// own converter; the one chosen at build time is linked in.
namespace fw::code_page {

// nullopt when the text is not UTF-8 or code page 950 cannot hold all of it.
std::optional<std::string> FromUtf8(std::string_view utf8);
// nullopt when a byte sequence is not code page 950.
std::optional<std::string> ToUtf8(std::string_view ansi);

}
