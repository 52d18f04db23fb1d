#include "backends/qt/widgets.h"

#include "backends/qt/conversions.h"
#include "kit/bevel_rule.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace fw::qt {

PlainLabel::PlainLabel(QWidget* parent) : QWidget(parent)
{
    // Captions are data, never markup.
    layout_.setTextFormat(Qt::PlainText);
    layout_.setPerformanceHint(QStaticText::AggressiveCaching);
    Prepare();
}

QRect PlainLabel::SetText(const QString& text)
{
    text_ = text;
    Prepare();
    return rect();
}

bool PlainLabel::DigitsShareWidth()
{
    using Digits = AsciiGlyphs::Digits;
    if (ascii_.digits == Digits::Unknown)
        ascii_.digits = LookUpDigits() ? Digits::ShareWidth : Digits::Differ;
    return ascii_.digits == Digits::ShareWidth;
}

// Whether every digit has a glyph of the advance of the others; where
// they do, how far the ink of any of them reaches.
bool PlainLabel::LookUpDigits()
{
    std::size_t zero = Slot(QLatin1Char('0'));
    if (!LookUpAscii(zero))
        return false;
    ascii_.digitInkLeft = ascii_.inkLeft[zero];
    ascii_.digitInkRight = ascii_.inkRight[zero];
    for (std::size_t slot = zero + 1; slot < zero + 10; ++slot) {
        if (!LookUpAscii(slot) || ascii_.advance[slot] != ascii_.advance[zero])
            return false;
        ascii_.digitInkLeft = std::min(ascii_.digitInkLeft, ascii_.inkLeft[slot]);
        ascii_.digitInkRight = std::max(ascii_.digitInkRight, ascii_.inkRight[slot]);
    }
    return true;
}

// Every glyph outside the span keeps its index and its place; within it,
// the ink of whichever digits it held before or holds now is repainted.
QRect PlainLabel::SetTextOfSameExtent(const QString& text, std::size_t first, std::size_t end)
{
    if (!useRun_ || !DigitsShareWidth() || static_cast<std::size_t>(text.size()) != indexes_.size()
        || end > indexes_.size())
        return SetText(text);
    for (std::size_t i = first; i < end; ++i) {
        QChar c = text[static_cast<qsizetype>(i)];
        if (c.unicode() < 0x20 || c.unicode() >= 0x7F || !LookUpAscii(Slot(c)))
            return SetText(text);
    }
    text_ = text;
    if (first >= end)
        return {};
    for (std::size_t i = first; i < end; ++i)
        indexes_[i] = ascii_.index[Slot(text_[static_cast<qsizetype>(i)])];
    qreal left = positions_[first].x() + ascii_.digitInkLeft;
    qreal right = positions_[end - 1].x() + ascii_.digitInkRight;
    int from = static_cast<int>(std::floor(left));
    return QRect(from, 0, static_cast<int>(std::ceil(right)) - from, height()).intersected(rect());
}

void PlainLabel::SetFont(const QFont& font)
{
    setFont(font);
    lineHeight_ = QFontMetrics(font).height();
    ascii_ = AsciiGlyphs();
    tiles_.Clear();
    Prepare();
    update();
}

bool PlainLabel::LookUpAscii(std::size_t slot)
{
    using Known = AsciiGlyphs::Known;
    if (!ascii_.fontLooked) {
        ascii_.fontLooked = true;
        ascii_.font = QRawFont::fromFont(font());
        ascii_.ascent = QFontMetricsF(font()).ascent();
    }
    if (ascii_.known[slot] == Known::Not) {
        QChar c(static_cast<char16_t>(slot + 0x20));
        quint32 index = 0;
        int count = 1;
        if (ascii_.font.isValid() && ascii_.font.glyphIndexesForChars(&c, 1, &index, &count) && count == 1
            && index != 0) {
            QPointF advance;
            ascii_.font.advancesForGlyphIndexes(&index, &advance, 1);
            // A pixel more either side for the antialiased edge.
            QRectF ink = ascii_.font.boundingRect(index);
            ascii_.index[slot] = index;
            ascii_.advance[slot] = advance.x();
            ascii_.inkLeft[slot] = std::floor(ink.left()) - 1;
            ascii_.inkRight[slot] = std::ceil(ink.right()) + 1;
            ascii_.known[slot] = Known::Yes;
        } else {
            ascii_.known[slot] = Known::Missing;
        }
    }
    return ascii_.known[slot] == Known::Yes;
}

bool PlainLabel::LayOutAscii()
{
    for (QChar c : text_)
        if (c.unicode() < 0x20 || c.unicode() >= 0x7F || !LookUpAscii(Slot(c)))
            return false;
    auto count = static_cast<std::size_t>(text_.size());
    indexes_.resize(count);
    positions_.resize(count);
    qreal x = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t slot = Slot(text_[static_cast<qsizetype>(i)]);
        indexes_[i] = ascii_.index[slot];
        positions_[i] = QPointF(x, ascii_.ascent);
        x += ascii_.advance[slot];
    }
    run_.setRawFont(ascii_.font);
    size_ = QSize(static_cast<int>(std::ceil(x)), lineHeight_);
    return true;
}

void PlainLabel::Prepare()
{
    useRun_ = LayOutAscii();
    if (useRun_)
        return;
    layout_.setText(text_);
    layout_.prepare(QTransform(), font());
    size_ = QSize(static_cast<int>(std::ceil(layout_.size().width())), lineHeight_);
}

void PlainLabel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    Paint(painter, event->rect());
}

// Only the glyphs whose ink reaches the area: the rest is already on the
// screen.
std::pair<std::size_t, std::size_t> PlainLabel::GlyphsReaching(const QRect& area) const
{
    std::size_t first = 0;
    std::size_t last = indexes_.size();
    while (first < last
           && positions_[first].x() + ascii_.inkRight[Slot(text_[static_cast<qsizetype>(first)])] < area.left())
        ++first;
    while (last > first
           && positions_[last - 1].x() + ascii_.inkLeft[Slot(text_[static_cast<qsizetype>(last - 1)])]
               > area.right() + 1)
        --last;
    return {first, last};
}

void PlainLabel::Paint(QPainter& painter, const QRect& area) const
{
    painter.fillRect(area, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    if (useRun_) {
        auto [first, last] = GlyphsReaching(area);
        if (first == last)
            return;
        QRect clip = painter.paintEngine()->systemClip().boundingRect();
        if (clip.isEmpty())
            clip = QRect(0, 0, painter.device()->width(), painter.device()->height());
        if (tiles_.Draw(painter, clip, ascii_.font, indexes_.data() + first, positions_.data() + first,
                        static_cast<int>(last - first), palette().color(QPalette::WindowText),
                        palette().color(QPalette::Window)))
            return;
        run_.setRawData(indexes_.data() + first, positions_.data() + first, static_cast<int>(last - first));
        painter.drawGlyphRun(QPointF(0, 0), run_);
        return;
    }
    painter.setFont(font());
    painter.drawStaticText(0, 0, layout_);
}

bool PlainLabel::PaintInto(QImage& target, QPoint origin, int scale, const QRect& clip, const QRect& area) const
{
    // A painter fills a whole-scaled rectangle of whole pixels exactly, and
    // an opaque colour replaces what was there.
    const QPalette& colours = palette();
    QColor face = colours.color(QPalette::Window);
    if (!useRun_ || scale < 1 || face.alpha() != 255)
        return false;
    auto [first, last] = GlyphsReaching(area);
    QRect fill(origin + area.topLeft() * scale, area.size() * scale);
    return tiles_.Draw(target, QPointF(origin), scale, clip, fill, ascii_.font, indexes_.data() + first,
                       positions_.data() + first, static_cast<int>(last - first), colours.color(QPalette::WindowText),
                       face);
}

PushButton::PushButton(QWidget* parent, WidgetEvents& events) : QPushButton(parent)
{
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [&events] { events.BackendClicked(); });
}

void PushButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

LoweredBox::LoweredBox(QWidget* parent) : QFrame(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LoweredBox::paintEvent(QPaintEvent* event)
{
    // A label inside the frame repaints the frame's area too; only the
    // edges are ever drawn.
    if (QRect(1, 1, width() - 2, height() - 2).contains(event->rect()))
        return;
    // Edges of whole device pixels at any scale, flush with the outside.
    qreal scale = devicePixelRatioF();
    qreal edge = BevelEdgePixels(scale) / scale;
    QPainter painter(this);
    for (const BevelStroke<qreal>& stroke : BevelStrokes<qreal>(width(), height(), edge))
        painter.fillRect(QRectF(stroke.left, stroke.top, stroke.width, stroke.height), ToQColor(stroke.color));
}

}
