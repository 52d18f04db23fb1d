#pragma once

// What the form's picture must show, however it was taken: `shot` holds the
// client area at one pixel per designed pixel.
#include "backends/qt/conversions.h"
#include "counter/counter.h"

#include <QImage>
#include <gtest/gtest.h>

inline void ExpectLoweredOnePixelBoxes(const QImage& shot, const TForm1& form)
{
    QRgb shadow = fw::qt::ToQColor(clBtnShadow).rgb();
    QRgb highlight = fw::qt::ToQColor(clBtnHighlight).rgb();
    QRgb face = fw::qt::ToQColor(clBtnFace).rgb();
    ASSERT_NE(shadow, highlight);
    for (TBevel* bevel : {form.Bevel1, form.Bevel2, form.Bevel3}) {
        int left = bevel->Left(), top = bevel->Top();
        int right = left + bevel->Width() - 1, bottom = top + bevel->Height() - 1;
        SCOPED_TRACE(bevel->Name());
        EXPECT_EQ(shot.pixel(left + 4, top), shadow);
        EXPECT_EQ(shot.pixel(left, top + 4), shadow);
        EXPECT_EQ(shot.pixel(left + 4, bottom), highlight);
        EXPECT_EQ(shot.pixel(right, top + 4), highlight);
        EXPECT_EQ(shot.pixel(left + 1, top + 1), face);  // no second line, no fill of its own
        EXPECT_EQ(shot.pixel(left + 4, bottom - 1), face);
    }
}

inline int NavyPixels(const QImage& shot, const TLabel& title)
{
    int navy = 0;
    for (int y = title.Top(); y < title.Top() + title.Height(); ++y)
        for (int x = title.Left(); x < title.Left() + title.Width(); ++x)
            navy += shot.pixel(x, y) == qRgb(0, 0, 0x80);
    return navy;
}
