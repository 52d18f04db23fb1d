#include "backends/qt/conversions.h"

#include <QApplication>
#include <QPalette>

namespace fw::qt {

QString ToQString(const AnsiString& text)
{
    if (text.IsAscii())
        return QString::fromLatin1(text.bytes().data(), text.Length());
    return QString::fromStdString(text.ToUtf8());
}

QColor ToQColor(TColor color)
{
    if ((color & SystemColorFlag) == 0)
        return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                      static_cast<int>((color >> 16) & 0xFF));
    QPalette palette = QApplication::palette();
    switch (color) {
    case clBtnFace: return palette.color(QPalette::Button);
    case clWindowText: return palette.color(QPalette::WindowText);
    case clBtnShadow: return palette.color(QPalette::Dark);
    case clBtnHighlight: return palette.color(QPalette::Light);
    default: return palette.color(QPalette::Window);
    }
}

QFont ToQFont(const TFont& font)
{
    // Liberation Sans keeps the designed widths closest; the set-up installs
    // it. The CJK faces the package asks for come next: named, they serve
    // the Chinese captions at once, where the fallback would try the
    // system's faces one by one.
    QFont qfont;
    qfont.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("WenQuanYi Micro Hei"),
                       QStringLiteral("Noto Sans CJK TC"), QStringLiteral("Sans Serif")});
    qfont.setStyleHint(QFont::SansSerif);
    // A negative height is the character height; a positive one includes
    // the internal leading, roughly a fifth more.
    int pixels = font.Height < 0 ? -font.Height : font.Height * 5 / 6;
    qfont.setPixelSize(pixels > 0 ? pixels : 1);
    qfont.setBold(font.Bold);
    qfont.setItalic(font.Italic);
    qfont.setUnderline(font.Underline);
    qfont.setStrikeOut(font.StrikeOut);
    return qfont;
}

}
