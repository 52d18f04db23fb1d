#include "backends/qt/glyph_tiles.h"

#include <QGlyphRun>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace fw::qt {

namespace {

// A phase in 1/4096 of a device pixel: far finer than the toolkit's own
// steps, so that one key never stands for two renderings.
constexpr int PhaseSteps = 4096;
constexpr std::size_t MaxTiles = 1024;

bool whole(qreal value)
{
    return std::abs(value - std::round(value)) < 1e-6;
}

}

const GlyphTiles::Tile& GlyphTiles::TileFor(const QRawFont& font, quint32 index, QPointF phase, qreal scale,
                                            QImage::Format format)
{
    auto px = static_cast<quint64>(std::lround(phase.x() * PhaseSteps)) % PhaseSteps;
    auto py = static_cast<quint64>(std::lround(phase.y() * PhaseSteps)) % PhaseSteps;
    quint64 key = (static_cast<quint64>(index) << 24) | (px << 12) | py;
    auto found = tiles_.find(key);
    if (found != tiles_.end())
        return found->second;

    QRectF ink = font.boundingRect(index);
    int left = static_cast<int>(std::floor(phase.x() + ink.left() * scale)) - 2;
    int top = static_cast<int>(std::floor(phase.y() + ink.top() * scale)) - 2;
    int right = static_cast<int>(std::ceil(phase.x() + ink.right() * scale)) + 2;
    int bottom = static_cast<int>(std::ceil(phase.y() + ink.bottom() * scale)) + 2;
    Tile tile;
    tile.origin = QPoint(left, top);
    tile.image = QImage(std::max(1, right - left), std::max(1, bottom - top), format);
    tile.image.fill(face_);
    {
        // The same scale as the window's image, so the toolkit renders the
        // glyph as it would there.
        QPainter painter(&tile.image);
        painter.setTransform(QTransform::fromScale(scale, scale));
        painter.setPen(text_);
        QGlyphRun run;
        run.setRawFont(font);
        QPointF at((phase.x() - left) / scale, (phase.y() - top) / scale);
        run.setRawData(&index, &at, 1);
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    QRgb background = tile.image.pixel(0, 0);
    tile.inkFrom = tile.image.width();
    tile.inkTo = 0;
    for (int y = 0; y < tile.image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(tile.image.constScanLine(y));
        for (int x = 0; x < tile.image.width(); ++x)
            if (row[x] != background) {
                tile.inkFrom = std::min(tile.inkFrom, x);
                tile.inkTo = std::max(tile.inkTo, x + 1);
            }
    }
    if (tile.inkFrom >= tile.inkTo)
        tile.inkFrom = tile.inkTo = 0;
    return tiles_.emplace(key, std::move(tile)).first->second;
}

bool GlyphTiles::Draw(QPainter& painter, const QRect& clip, const QRawFont& font, const quint32* indexes,
                      const QPointF* positions, int count, const QColor& text, const QColor& face)
{
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image)
        return false;
    QTransform transform = painter.deviceTransform();
    qreal scale = transform.m11();
    if (transform.type() > QTransform::TxScale || transform.m22() != scale)
        return false;
    return Draw(*static_cast<QImage*>(device), QPointF(transform.dx(), transform.dy()), scale, clip, QRect(), font,
                indexes, positions, count, text, face);
}

bool GlyphTiles::Draw(QImage& target, QPointF origin, qreal scale, const QRect& clip, const QRect& fill,
                      const QRawFont& font, const quint32* indexes, const QPointF* positions, int count,
                      const QColor& text, const QColor& face)
{
    if (target.depth() != 32 || scale <= 0 || !whole(origin.x()) || !whole(origin.y()))
        return false;
    // Readings repeat their pen positions, so the tiles stay few; a label
    // fed arbitrary texts starts over rather than growing without end.
    if (text != text_ || face != face_ || scale != scale_ || target.format() != format_ || tiles_.size() > MaxTiles) {
        tiles_.clear();
        text_ = text;
        face_ = face;
        scale_ = scale;
        format_ = target.format();
        QImage pixel(1, 1, format_);
        pixel.fill(face_);
        facePixel_ = *reinterpret_cast<const quint32*>(pixel.constBits());
    }

    placed_.clear();
    int inkEnd = INT_MIN;
    for (int i = 0; i < count; ++i) {
        QPointF pen(origin.x() + positions[i].x() * scale, origin.y() + positions[i].y() * scale);
        QPoint cell(static_cast<int>(std::floor(pen.x())), static_cast<int>(std::floor(pen.y())));
        const Tile& tile = TileFor(font, indexes[i], pen - QPointF(cell), scale, format_);
        QPoint at = cell + tile.origin;
        if (tile.inkFrom < tile.inkTo) {
            if (at.x() + tile.inkFrom < inkEnd)
                return false;
            inkEnd = at.x() + tile.inkTo;
        }
        placed_.push_back({&tile, at});
    }
    QRect bounds = clip & target.rect();
    // Into the very bytes the painter draws on: the backing store's image
    // is shared with nothing, so asking for them writable copies nothing.
    uchar* bits = target.bits();
    qsizetype stride = target.bytesPerLine();
    QRect background = fill & bounds;
    for (int y = background.top(); y <= background.bottom(); ++y) {
        auto* row = reinterpret_cast<quint32*>(bits + y * stride) + background.left();
        std::fill(row, row + background.width(), facePixel_);
    }
    for (const Placed& p : placed_) {
        const QImage& image = p.tile->image;
        QRect ink(p.at.x() + p.tile->inkFrom, p.at.y(), p.tile->inkTo - p.tile->inkFrom, image.height());
        QRect copy = ink & bounds;
        if (copy.isEmpty())
            continue;
        qsizetype tileStride = image.bytesPerLine();
        const uchar* from = image.constBits() + (copy.top() - p.at.y()) * tileStride + (copy.left() - p.at.x()) * 4;
        uchar* to = bits + copy.top() * stride + copy.left() * 4;
        for (int y = copy.top(); y <= copy.bottom(); ++y, from += tileStride, to += stride)
            std::memcpy(to, from, static_cast<std::size_t>(copy.width()) * 4);
    }
    return true;
}

}
