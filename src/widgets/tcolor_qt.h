// SPDX-License-Identifier: GPL-3.0-or-later
// The conversions of TColor (tcolor.h, free of Qt) to and from Qt's colour types.
#pragma once

#include "core/tcolor.h"

#include <QColor>

// The opaque ARGB value Qt uses for the same colour.
constexpr QRgb toQRgb(TColor c)
{
    return qRgb(redOf(c), greenOf(c), blueOf(c));
}
inline QColor toQColor(TColor c)
{
    return QColor(redOf(c), greenOf(c), blueOf(c));
}
inline TColor fromQColor(const QColor &c)
{
    return rgbColour(c.red(), c.green(), c.blue());
}
constexpr TColor fromQRgb(QRgb c)
{
    return rgbColour(qRed(c), qGreen(c), qBlue(c));
}
