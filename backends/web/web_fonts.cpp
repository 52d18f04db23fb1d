#include "backends/web/web_fonts.h"

#include "kit/cjk_faces.h"

#include <array>

namespace fw::web {

namespace {

// A face name as a CSS string: quotes and backslashes escaped, control
// characters left out.
void AppendQuoted(std::string& list, std::string_view name)
{
    list += '"';
    for (char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            continue;
        if (c == '"' || c == '\\')
            list += '\\';
        list += c;
    }
    list += '"';
}

constexpr std::array<std::string_view, 5> WesternFaces{"Microsoft Sans Serif", "Tahoma", "Arial", "Liberation Sans",
                                                       "Helvetica"};

}

std::string CssFontFamily(std::string_view face)
{
    std::string list;
    AppendQuoted(list, face);
    for (std::string_view western : WesternFaces) {
        list += ", ";
        AppendQuoted(list, western);
    }
    for (const CjkFace& cjk : CjkFallbackFaces()) {
        list += ", ";
        AppendQuoted(list, cjk.name);
    }
    list += ", sans-serif";
    return list;
}

// A lowered frame's two edges are not among the system colours a page can
// name (CSS maps both to the face itself): the shadow is the face darkened
// by a third, as the classic Windows palette has it, the highlight the
// page's own background.
std::string CssColor(TColor color)
{
    switch (color) {
    case clBtnFace: return "ButtonFace";
    case clWindowText: return "CanvasText";
    case clBtnShadow: return "color-mix(in srgb, ButtonFace 67%, CanvasText)";
    case clBtnHighlight: return "Canvas";
    default: break;
    }
    if (color & SystemColorFlag)
        return "ButtonFace";
    // Written digit by digit: the module's start would otherwise call, and
    // have the browser compile, the whole of printf for one colour.
    constexpr std::string_view Hex = "0123456789abcdef";
    std::string text = "#";
    for (int shift : {0, 8, 16}) {
        unsigned byte = (static_cast<unsigned>(color) >> shift) & 0xFF;
        text += Hex[byte >> 4];
        text += Hex[byte & 0xF];
    }
    return text;
}

}
