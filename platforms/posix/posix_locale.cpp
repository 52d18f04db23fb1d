/*
 * Finds a locale's time separator by reading its time format rather than by formatting a time. The
 * format is split into a flat list of literals and conversions, which is searched for an hour
 * followed by minutes. The text between them is then converted from the locale's own character set
 * to code page 950.
 */
#include "platforms/posix/posix_locale.h"

#include "platforms/posix/iconv_converter.h"

#include <langinfo.h>
#include <vector>

namespace fw::posix {

namespace {

struct Piece {
    bool conversion;
    char letter;  // the conversion's letter
    std::string text;  // literal text
};

bool isFlagOrWidth(char c)
{
    return c == '-' || c == '_' || c == '0' || c == '^' || c == '#' || (c >= '1' && c <= '9');
}

// Splits a format into literals and conversions, expanding the composite
// ones; depth guards against a format that names itself.
void split(std::string_view format, std::string_view ampm, std::vector<Piece>& out, int depth)
{
    // Neighbouring literals merge into one piece, so at most one piece of text stands between two
    // conversions; the search for the separator relies on this.
    auto literal = [&out](std::string_view text) {
        if (out.empty() || out.back().conversion)
            out.push_back({false, 0, {}});
        out.back().text += text;
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            literal(format.substr(i, 1));
            continue;
        }
        // Flags, width and an E or O modifier are skipped, so "%-H" and "%OH" both count as H. A
        // format that ends inside a conversion loses that conversion.
        ++i;
        while (i < format.size() && isFlagOrWidth(format[i]))
            ++i;
        if (i < format.size() && (format[i] == 'E' || format[i] == 'O'))
            ++i;
        if (i >= format.size())
            break;
        char letter = format[i];
        switch (letter) {
        case '%': literal("%"); break;
        case 'n': literal("\n"); break;
        case 't': literal("\t"); break;
        case 'T': split("%H:%M:%S", ampm, out, depth); break;
        case 'R': split("%H:%M", ampm, out, depth); break;
        case 'r':
            // The nested call gets an empty 12-hour format, so a "%r" inside that format falls
            // back to the fixed one, which holds no "%r".
            if (depth < 2)
                split(ampm.empty() ? "%I:%M:%S %p" : ampm, "", out, depth + 1);
            break;
        case 'X': split("%H:%M:%S", ampm, out, depth); break;
        default: out.push_back({true, letter, {}});
        }
    }
}

bool isHour(const Piece& piece)
{
    return piece.conversion
        && (piece.letter == 'H' || piece.letter == 'I' || piece.letter == 'k' || piece.letter == 'l');
}

}

std::optional<std::string> SeparatorInTimeFormat(std::string_view format, std::string_view ampmFormat)
{
    std::vector<Piece> pieces;
    split(format, ampmFormat, pieces, 0);
    // "%H:%M:%S" gives ":", and "%H%M" gives an empty text, which is not nullopt. Only the first
    // hour is tried.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!isHour(pieces[i]))
            continue;
        std::size_t next = i + 1;
        std::string between;
        if (next < pieces.size() && !pieces[next].conversion)
            between = pieces[next++].text;
        if (next < pieces.size() && pieces[next].conversion && pieces[next].letter == 'M')
            return between;
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> LocaleTimeSeparator(locale_t locale)
{
    std::optional<std::string> text =
        SeparatorInTimeFormat(nl_langinfo_l(T_FMT, locale), nl_langinfo_l(T_FMT_AMPM, locale));
    if (!text)
        return std::nullopt;
    return IconvConverter("CP950", nl_langinfo_l(CODESET, locale)).Convert(*text);
}

std::optional<std::string> CurrentTimeSeparator()
{
    locale_t current = uselocale(nullptr);
    // LC_GLOBAL_LOCALE is a special handle that nl_langinfo_l does not accept, so a copy is
    // queried and freed here. A locale set for the thread is used as it is and not freed.
    if (current == LC_GLOBAL_LOCALE) {
        locale_t copy = duplocale(LC_GLOBAL_LOCALE);
        if (!copy)
            return std::nullopt;
        std::optional<std::string> separator = LocaleTimeSeparator(copy);
        freelocale(copy);
        return separator;
    }
    return LocaleTimeSeparator(current);
}

}
