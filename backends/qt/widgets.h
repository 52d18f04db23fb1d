#pragma once

#include "backends/qt/glyph_tiles.h"
#include "kit/toolkit.h"

#include <QFrame>
#include <QGlyphRun>
#include <QPushButton>
#include <QRawFont>
#include <QStaticText>
#include <array>
#include <utility>
#include <vector>

namespace fw::qt {

// One line of plain text that fills its own rectangle with its colour.
// The text is laid out once per change and drawn from that layout, so a
// repaint costs no shaping and a change no relayout of the form. A reading
// whose digits alone moved on repaints only those.
class PlainLabel : public QWidget {
    Q_OBJECT

public:
    explicit PlainLabel(QWidget* parent);

    const QString& text() const { return text_; }
    // Both return the area the new text changes, for the caller to
    // repaint; a text laid out anew changes the whole label.
    QRect SetText(const QString& text);
    // Whether the ten digits of the label's face share one advance, so
    // that a text changed in digits alone keeps every glyph's place.
    bool DigitsShareWidth();
    // A text that differs from the one shown only in digits at the
    // characters [first, end): only their glyphs are laid out and
    // repainted. Anything else is taken as SetText takes it.
    QRect SetTextOfSameExtent(const QString& text, std::size_t first, std::size_t end);
    void SetFont(const QFont& font);
    // The size of the current text, from its prepared layout.
    QSize TextSize() const { return size_; }
    // Draws the part of the label in `area`, in the label's coordinates.
    void Paint(QPainter& painter, const QRect& area) const;
    // The same straight into a window's image, the label's top left at
    // `origin` (device pixels), at a whole scale: false, with nothing
    // drawn, where only a painter would draw it exactly.
    bool PaintInto(QImage& target, QPoint origin, int scale, const QRect& clip, const QRect& area) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Printable ASCII in the label's font: the readings. Each character's
    // glyph, advance and ink are looked up the first time it is shown, so
    // a new reading is laid out without shaping.
    struct AsciiGlyphs {
        enum class Known : unsigned char { Not, Yes, Missing };
        enum class Digits : unsigned char { Unknown, ShareWidth, Differ };
        QRawFont font;
        bool fontLooked = false;
        qreal ascent = 0;
        std::array<Known, 95> known{};
        std::array<quint32, 95> index{};
        std::array<qreal, 95> advance{};
        // How far each glyph's ink reaches either side of its pen position.
        std::array<qreal, 95> inkLeft{};
        std::array<qreal, 95> inkRight{};
        Digits digits = Digits::Unknown;
        // Where they share it: how far the ink of any of them reaches.
        qreal digitInkLeft = 0;
        qreal digitInkRight = 0;
    };

    void Prepare();
    bool LayOutAscii();
    bool LookUpAscii(std::size_t slot);
    bool LookUpDigits();
    std::pair<std::size_t, std::size_t> GlyphsReaching(const QRect& area) const;
    static std::size_t Slot(QChar c) { return static_cast<std::size_t>(c.unicode() - 0x20); }

    QString text_;
    QStaticText layout_;
    AsciiGlyphs ascii_;
    mutable QGlyphRun run_;
    mutable GlyphTiles tiles_;
    std::vector<quint32> indexes_;
    std::vector<QPointF> positions_;
    bool useRun_ = false;
    QSize size_;
    int lineHeight_ = 0;
};

// A push button that Space and Enter press alike; Escape does nothing.
class PushButton : public QPushButton {
public:
    PushButton(QWidget* parent, WidgetEvents& events);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A lowered box: a one-pixel frame, shadow on top and left, highlight on
// bottom and right, nothing inside. The tick painter relies on the inside
// never being painted.
class LoweredBox : public QFrame {
    Q_OBJECT

public:
    explicit LoweredBox(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}
