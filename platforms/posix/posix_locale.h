#pragma once

#include <locale.h>
#include <optional>
#include <string>
#include <string_view>

namespace fw::posix {

// The text between the first hour conversion of a strftime time format
// and the minute conversion after it, with %T, %R, %r and %X expanded;
// nullopt when that hour is not directly followed, after the text, by
// minutes.
std::optional<std::string> SeparatorInTimeFormat(std::string_view format, std::string_view ampmFormat);

// The time separator of a locale's LC_TIME, in code page 950.
std::optional<std::string> LocaleTimeSeparator(locale_t locale);

// The same for the process's current locale.
std::optional<std::string> CurrentTimeSeparator();

}
