#include "backends/web/site/faces_markup.h"

#include "backends/web/site/css_family_list.h"

#include <array>
#include <stdexcept>

namespace fw::web {

namespace {

struct Element {
    std::string_view name;
    bool bold;
    bool italic;
};

// Elements of running text whose own look is at most a weight and a style,
// a size (which each rule sets) or what a hidden element does not show:
// none changes the family. By their own weight and style, in the order
// they are taken.
constexpr std::array<std::string_view, 5> Plain{"span", "small", "abbr", "bdi", "time"};
constexpr std::array<std::string_view, 2> Bold{"b", "strong"};
constexpr std::array<std::string_view, 5> Italic{"i", "em", "cite", "dfn", "var"};

constexpr auto Elements = [] {
    std::array<Element, Plain.size() + Bold.size() + Italic.size()> all{};
    std::size_t next = 0;
    for (std::string_view name : Plain)
        all[next++] = {name, false, false};
    for (std::string_view name : Bold)
        all[next++] = {name, true, false};
    for (std::string_view name : Italic)
        all[next++] = {name, false, true};
    return all;
}();

// Each font's element: the first not yet taken of its own weight and style,
// or else the first not taken, whose rule then sets them.
std::vector<Element> ElementsOf(const std::vector<CaptionFont>& fonts)
{
    std::vector<Element> chosen;
    std::array<bool, Elements.size()> taken{};
    for (const CaptionFont& font : fonts) {
        std::size_t pick = Elements.size();
        for (std::size_t i = 0; i < Elements.size() && pick == Elements.size(); ++i)
            if (!taken[i] && Elements[i].bold == font.bold && Elements[i].italic == font.italic)
                pick = i;
        for (std::size_t i = 0; i < Elements.size() && pick == Elements.size(); ++i)
            if (!taken[i])
                pick = i;
        if (pick == Elements.size())
            throw std::runtime_error("the form draws its captions in more fonts than the page has elements for");
        taken[pick] = true;
        chosen.push_back(Elements[pick]);
    }
    return chosen;
}

// The captions of a font one after another: a space after one that ends in
// an ASCII character, as words so written are set apart, and none after a
// Chinese one, as Chinese is written without; a run of spaces is one, as
// more have the browser match and shape nothing more.
std::string JoinedCaptions(const std::vector<std::string>& captions)
{
    std::string joined;
    auto append = [&joined](char c) {
        if (c != ' ' || joined.empty() || joined.back() != ' ')
            joined += c;
    };
    for (const std::string& caption : captions) {
        if (!joined.empty() && static_cast<unsigned char>(joined.back()) < 0x80)
            append(' ');
        for (char c : caption)
            append(c);
    }
    return joined;
}

std::string EscapedText(std::string_view text)
{
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

}

std::string FacesStyle(std::string_view formFamily, const std::vector<CaptionFont>& fonts)
{
    std::string style = FontFamilyDeclaration(formFamily) + " }";
    std::vector<Element> elements = ElementsOf(fonts);
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        const CaptionFont& font = fonts[i];
        const Element& element = elements[i];
        style += "\n#faces ";
        style += element.name;
        style += " { font-size: " + std::to_string(font.pixels) + "px;";
        if (element.bold != font.bold)
            style += font.bold ? " font-weight: bold;" : " font-weight: normal;";
        if (element.italic != font.italic)
            style += font.italic ? " font-style: italic;" : " font-style: normal;";
        if (font.family != formFamily)
            style += "\n" + FontFamilyDeclaration(font.family);
        style += " }";
    }
    return style;
}

std::string FacesText(const std::vector<CaptionFont>& fonts)
{
    std::string text;
    std::vector<Element> elements = ElementsOf(fonts);
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        std::string name(elements[i].name);
        text += "<" + name + ">" + EscapedText(JoinedCaptions(fonts[i].captions)) + "</" + name + ">";
    }
    return text;
}

}
