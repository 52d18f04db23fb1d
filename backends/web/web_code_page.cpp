#include "framework/code_page.h"

#include <emscripten.h>

// Both directions go through the browser's text decoders: its Big5 is the
// Encoding Standard's, a superset of code page 950's characters.
namespace {

// The converted length, or -1 when the input cannot be converted.
EM_JS(int, big5_to_utf8, (const char* input, int length, char* out, int capacity), {
  var text;
  try {
    text = new TextDecoder('big5', {fatal: true}).decode(HEAPU8.slice(input, input + length));
  } catch (e) {
    return -1;
  }
  return lengthBytesUTF8(text) < capacity ? stringToUTF8(text, out, capacity) : -1;
});

EM_JS(int, utf8_to_big5, (const char* input, int length, char* out, int capacity), {
  var text;
  try {
    text = new TextDecoder('utf-8', {fatal: true}).decode(HEAPU8.slice(input, input + length));
  } catch (e) {
    return -1;
  }
  var n = 0;
  for (var i = 0; i < text.length; ++i) {
    var code = text.codePointAt(i);
    if (code > 0xffff) ++i;
    if (code < 0x80) {
      if (n + 1 > capacity) return -1;
      HEAPU8[out + n++] = code;
      continue;
    }
    var pair = counterBig5Pair(code);
    if (!pair || n + 2 > capacity) return -1;
    HEAPU8[out + n++] = pair >> 8;
    HEAPU8[out + n++] = pair & 0xff;
  }
  return n;
});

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
    return Converted(utf8, 1, utf8_to_big5);
}

std::optional<std::string> ToUtf8(std::string_view ansi)
{
    return Converted(ansi, 2, big5_to_utf8);
}

}
