#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace fw::web {

// Takes over a text that the page made with counterNewText (js_text.js);
// null is none.
inline std::optional<std::string> TakeText(char* text)
{
    if (!text)
        return std::nullopt;
    std::string copy(text);
    std::free(text);
    return copy;
}

}
