#pragma once

// What the form's picture must show, however it was taken: `shot` holds the
// client area at `scale` device pixels per designed pixel.
#include "backends/qt/conversions.h"
#include "counter/counter.h"

#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// What the X server shows of `widget`, once it has finished drawing, at
// the device's resolution.
inline QImage ScreenImageOf(const QWidget* widget, int waitMs = 200)
{
    QTest::qWait(waitMs);
    QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    return widget->screen()->grabWindow(0, origin.x(), origin.y(), widget->width(), widget->height()).toImage();
}

// Lowered boxes whose edges are `scale` device pixels wide, with the face
// inside and no fill of their own.
inline void ExpectLoweredBoxes(const QImage& shot, const TForm1& form, int scale = 1)
{
    QRgb shadow = fw::qt::ToQColor(clBtnShadow).rgb();
    QRgb highlight = fw::qt::ToQColor(clBtnHighlight).rgb();
    QRgb face = fw::qt::ToQColor(clBtnFace).rgb();
    ASSERT_NE(shadow, highlight);
    for (TBevel* bevel : {form.Bevel1, form.Bevel2, form.Bevel3}) {
        int left = scale * bevel->Left(), top = scale * bevel->Top();
        int right = scale * (bevel->Left() + bevel->Width()) - 1, bottom = scale * (bevel->Top() + bevel->Height()) - 1;
        int along = 4 * scale;
        SCOPED_TRACE(bevel->Name());
        for (int inset = 0; inset < scale; ++inset) {
            EXPECT_EQ(shot.pixel(left + along, top + inset), shadow);
            EXPECT_EQ(shot.pixel(left + inset, top + along), shadow);
            EXPECT_EQ(shot.pixel(left + along, bottom - inset), highlight);
            EXPECT_EQ(shot.pixel(right - inset, top + along), highlight);
        }
        // The highlight is drawn last: it takes the corners where the colours meet.
        EXPECT_EQ(shot.pixel(left, top), shadow);
        EXPECT_EQ(shot.pixel(right, top), highlight);
        EXPECT_EQ(shot.pixel(left, bottom), highlight);
        EXPECT_EQ(shot.pixel(right, bottom), highlight);
        EXPECT_EQ(shot.pixel(left + scale, top + scale), face);  // no second line, no fill of its own
        EXPECT_EQ(shot.pixel(left + along, bottom - scale), face);
    }
}

inline int NavyPixels(const QImage& shot, const TLabel& title, int scale = 1)
{
    int navy = 0;
    for (int y = scale * title.Top(); y < scale * (title.Top() + title.Height()); ++y)
        for (int x = scale * title.Left(); x < scale * (title.Left() + title.Width()); ++x)
            navy += shot.pixel(x, y) == qRgb(0, 0, 0x80);
    return navy;
}
