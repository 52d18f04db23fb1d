#pragma once

// Text between a code page and UTF-16, the system's own text: the one
// place that calls MultiByteToWideChar and WideCharToMultiByte.
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace fw::windows {

// The code page of every AnsiString: the form's texts are Big5.
inline constexpr UINT AnsiCodePage = 950;

// What becomes of a character the other side cannot carry (or of bytes
// that are no character): the conversion fails, or the system puts its
// own stand-in there, as for a text that is only shown.
enum class Unmappable { Fail, Replace };

// None where the conversion fails.
std::optional<std::wstring> ToWide(UINT codePage, std::string_view text, Unmappable unmappable);
std::optional<std::string> FromWide(UINT codePage, std::wstring_view wide, Unmappable unmappable);

}
