// The window's three sizes on Qt: the table of sizes in Qt's types, and which size fits a screen.
#pragma once

#include "size_layouts.h"

#include <QMargins>
#include <QPoint>
#include <QSize>

inline QSize toQSize(LayoutSize size)
{
    return {size.width, size.height};
}
inline QPoint toQPoint(LayoutPoint point)
{
    return {point.x, point.y};
}

// The largest size, up to `wanted`, whose window fits into `available` with its menu bar and the
// window manager's frame; Small when none does.
inline int LargestFittingSize(
    int wanted, const QSize &available, const QMargins &frame, int menuBar)
{
    int mode = wanted;
    while (mode > SmallSize) {
        const QSize client = toQSize(SizeLayouts[mode].client);
        const QSize framed = QSize(client.width(), client.height() + menuBar).grownBy(frame);
        if (framed.width() <= available.width() && framed.height() <= available.height())
            break;
        --mode;
    }
    return mode;
}
