#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRawFont>
#include <QRect>
#include <unordered_map>
#include <vector>

class QPainter;

namespace fw::qt {

// Glyphs drawn once on a label's face at the phase their pen position has
// within a device pixel, kept, and copied into place: a tick then copies the
// changed digits' pixels instead of blending each glyph anew. The copy is
// exactly what drawing would leave as long as no two glyphs' ink shares a
// column, and only then is it used.
class GlyphTiles {
public:
    // Draws `count` glyphs of `font` at `positions` (the label's logical
    // coordinates) straight into the painter's image, within `clip` (device
    // pixels); false, with nothing drawn, where a copy would not be exact
    // or the painter is not on an image at a whole-pixel offset.
    bool Draw(QPainter& painter, const QRect& clip, const QRawFont& font, const quint32* indexes,
              const QPointF* positions, int count, const QColor& text, const QColor& face);
    // The same without a painter: the pens at `origin` + positions × scale
    // in `target`'s pixels, and `fill` (device pixels) filled with the face
    // first, as the label's background. Nothing is drawn where it returns
    // false.
    bool Draw(QImage& target, QPointF origin, qreal scale, const QRect& clip, const QRect& fill, const QRawFont& font,
              const quint32* indexes, const QPointF* positions, int count, const QColor& text, const QColor& face);
    void Clear() { tiles_.clear(); }

private:
    struct Tile {
        QImage image;
        QPoint origin;  // of the image, from the pen's whole device pixel
        int inkFrom = 0, inkTo = 0;  // columns of the image with ink
    };

    struct Placed {
        const Tile* tile;
        QPoint at;  // the image's top left in the target
    };

    const Tile& TileFor(const QRawFont& font, quint32 index, QPointF phase, qreal scale, QImage::Format format);

    std::unordered_map<quint64, Tile> tiles_;
    std::vector<Placed> placed_;  // kept, so that a tick allocates nothing
    QColor text_, face_;
    quint32 facePixel_ = 0;  // the face as the target's format stores it
    qreal scale_ = 0;
    QImage::Format format_ = QImage::Format_Invalid;
};

}
