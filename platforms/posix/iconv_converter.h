#pragma once

#include <iconv.h>
#include <optional>
#include <string>
#include <string_view>

namespace fw::posix {

// One iconv descriptor, reset before each conversion: iconv_open is far too
// slow to call per caption, so callers keep one per direction.
class IconvConverter {
public:
    IconvConverter(const char* to, const char* from);
    ~IconvConverter();
    IconvConverter(const IconvConverter&) = delete;
    IconvConverter& operator=(const IconvConverter&) = delete;

    // nullopt when the pair is unknown or a sequence cannot be converted.
    std::optional<std::string> Convert(std::string_view in);

private:
    iconv_t cd_;
};

}
