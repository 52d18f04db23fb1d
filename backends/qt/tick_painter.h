#pragma once

#include <QRect>
#include <vector>

class QWidget;

namespace fw::qt {

class PlainLabel;

// Paints what a tick changed straight into its window's backing store and
// sends it to the display at once. A repaint through the widget tree walks
// every widget and region of the window for what is, at 100 Hz, a digit or
// two; a label with nothing drawn over it can skip all that. Any other
// label, or a window that cannot take it now, goes the usual way.
class TickPainter {
public:
    // Around the delivery of a tick; ticks may nest through a modal loop.
    // What the outermost one changed is painted when it ends.
    void TickStarted() { ++depth_; }
    void TickEnded();
    bool InTick() const { return depth_ > 0; }
    // Outside a tick the label repaints the usual way; inside, the area is
    // gathered and painted once the tick returns, with one flush to the
    // display and no event posted for it.
    void Invalidate(QWidget* window, PlainLabel* label, const QRect& area);
    // Drops the changes of a window or label about to go.
    void Forget(const QWidget* widget);

private:
    void Add(QWidget* window, PlainLabel* label, const QRect& area);
    void PaintAll();
    struct Change {
        QWidget* window;
        PlainLabel* label;
        QRect area;  // in the label
        QRect target;  // in the window, clipped to what shows of the label
    };

    bool Aim(Change& change) const;
    void PaintWindow(QWidget* window);

    std::vector<Change> changes_;
    int depth_ = 0;
};

}
