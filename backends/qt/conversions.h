#pragma once

#include "kit/ansi_string.h"
#include "kit/graphics.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace fw::qt {

QString ToQString(const AnsiString& text);
// The desktop palette for the system colours; 0x00BBGGRR otherwise.
QColor ToQColor(TColor color);
// The designer's faces do not exist here: any of them becomes Liberation
// Sans at the same pixel height, followed by the packaged CJK faces by
// name, so that the Chinese captions need no search of fontconfig's
// fallback.
QFont ToQFont(const TFont& font);

}
