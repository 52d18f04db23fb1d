/*
 * Converts text through one iconv descriptor, a buffer at a time.
 */
#include "platforms/posix/iconv_converter.h"

#include <cerrno>

namespace fw::posix {

namespace {

const iconv_t invalid = reinterpret_cast<iconv_t>(-1);

}

IconvConverter::IconvConverter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}

IconvConverter::~IconvConverter()
{
    if (cd_ != invalid)
        iconv_close(cd_);
}

std::optional<std::string> IconvConverter::Convert(std::string_view in)
{
    if (cd_ == invalid)
        return std::nullopt;
    // Returns the descriptor to its initial shift state, which a conversion that failed midway may
    // have left changed.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    // iconv's interface takes a non-const input pointer but never writes through it.
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    std::string out;
    char buffer[256];
    // 300 ASCII bytes to UTF-8 take three rounds: 256 bytes and E2BIG, then 44, then a flush with
    // no input that writes nothing and ends the loop.
    for (;;) {
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        std::size_t rc =
            srcLeft > 0 ? iconv(cd_, &src, &srcLeft, &dst, &dstLeft) : iconv(cd_, nullptr, nullptr, &dst, &dstLeft);
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        if (rc != static_cast<std::size_t>(-1)) {
            if (srcLeft == 0 && dst == buffer)
                return out;
            continue;
        }
        // A full buffer only means another round; an invalid or cut-off sequence gives up the
        // whole text.
        if (errno != E2BIG)
            return std::nullopt;
    }
}

}
