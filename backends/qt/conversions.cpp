#include "backends/qt/conversions.h"

#include "kit/cjk_faces.h"
#include "kit/font_rules.h"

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

namespace {

// Liberation Sans keeps the designed widths closest; the set-up installs
// it. The CJK faces the package asks for come next: named, they serve the
// Chinese captions at once, where the fallback would try the system's
// faces one by one. The faces of other systems are left out: each missing
// one would cost a search of fontconfig.
QStringList Families()
{
    QStringList families{QStringLiteral("Liberation Sans")};
    for (const CjkFace& face : CjkFallbackFaces())
        if (face.packaged)
            families.append(QString::fromUtf8(face.name.data(), static_cast<qsizetype>(face.name.size())));
    families.append(QStringLiteral("Sans Serif"));
    return families;
}

}

QFont ToQFont(const TFont& font)
{
    static const QStringList families = Families();
    QFont qfont;
    qfont.setFamilies(families);
    qfont.setStyleHint(QFont::SansSerif);
    // The toolkit sets the character height alone.
    qfont.setPixelSize(CharacterPixelsToSet(font.Height));
    qfont.setBold(font.Bold);
    qfont.setItalic(font.Italic);
    qfont.setUnderline(font.Underline);
    qfont.setStrikeOut(font.StrikeOut);
    return qfont;
}

}
