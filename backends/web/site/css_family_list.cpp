/*
 * Turns a CSS family list into the font-family line or lines of a style sheet rule. Names splits
 * the list and drops the quotes a name can do without, as PlainIdentifier decides;
 * FontFamilyDeclaration then sets the names out again, breaking lines by width. The rule's end is
 * left to the caller, and only its room is kept here.
 */
#include "backends/web/site/css_family_list.h"

#include <algorithm>
#include <array>
#include <vector>

namespace fw::web {

namespace {

constexpr std::string_view Opening = "  font-family: ";
constexpr std::string_view Continued = "                ";
constexpr std::string_view RuleEnd = " }";
constexpr std::size_t Width = 120;

// Words that mean something else unquoted: the generic families, the
// keywords every property takes and the one CSS keeps for later.
constexpr std::array<std::string_view, 19> Keywords{
    "serif",   "sans-serif", "cursive",  "fantasy",       "monospace",    "system-ui",  "emoji",
    "math",    "fangsong",   "ui-serif", "ui-sans-serif", "ui-monospace", "ui-rounded", "inherit",
    "initial", "unset",      "revert",   "revert-layer",  "default"};

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameLetters(std::string_view a, std::string_view b)
{
    // With both ends given, lengths must agree too, so a keyword does not match a longer name that
    // begins with it.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// A name that CSS reads the same without its quotes.
bool PlainIdentifier(std::string_view name)
{
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (name.empty() || !letter(name.front()))
        return false;
    for (char c : name)
        if (!letter(c) && !digit(c) && c != '-' && c != '_')
            return false;
    return std::none_of(Keywords.begin(), Keywords.end(),
                        [name](std::string_view keyword) { return SameLetters(name, keyword); });
}

// The list's names as written, each unquoted where it may be.
std::vector<std::string> Names(std::string_view family)
{
    std::vector<std::string> names;
    std::size_t at = 0;
    while (at < family.size()) {
        std::size_t end = at;
        if (family[at] == '"') {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // name. An unclosed name can carry `end` past the text, hence the clamp.
            for (++end; end < family.size() && family[end] != '"'; ++end)
                if (family[end] == '\\')
                    ++end;
            end = std::min(end + 1, family.size());
        } else {
            end = std::min(family.find(',', at), family.size());
        }
        std::string_view name = family.substr(at, end - at);
        // "Tahoma" loses its quotes; "Liberation Sans" keeps them for its space, and a quoted
        // "serif" would as a keyword, since bare it means the generic family.
        if (name.size() >= 2 && name.front() == '"' && PlainIdentifier(name.substr(1, name.size() - 2)))
            name = name.substr(1, name.size() - 2);
        names.emplace_back(name);
        // Commas and spaces are skipped together, so trailing ones add no empty name.
        at = family.find_first_not_of(", ", end);
        if (at == std::string_view::npos)
            break;
    }
    return names;
}

}

std::string FontFamilyDeclaration(std::string_view family)
{
    std::vector<std::string> names = Names(family);
    std::string declaration(Opening);
    std::size_t lineStart = 0;
    std::size_t indent = Opening.size();
    for (std::size_t i = 0; i < names.size(); ++i) {
        bool last = i + 1 == names.size();
        std::string item = names[i] + (last ? ";" : ",");
        // The last line keeps room for the rule's end.
        std::size_t room = item.size() + (last ? RuleEnd.size() : 0);
        std::size_t column = declaration.size() - lineStart;
        // At the indent the line holds no name yet, so a name too wide for any line is still
        // placed there.
        if (column > indent) {
            // Widths are in bytes. At column 100 an item of 19 fits, as 100 + 1 + 19 is 120; as
            // the last it needs 21 and moves to a new line.
            if (column + 1 + room > Width) {
                declaration += '\n';
                lineStart = declaration.size();
                declaration += Continued;
                indent = Continued.size();
            } else {
                declaration += ' ';
            }
        }
        declaration += item;
    }
    return declaration;
}

}
