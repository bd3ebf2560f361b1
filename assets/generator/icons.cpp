// The program icon: three pieces (yellow, magenta and green) stacked in a 4 x 4 box, drawn cell by
// cell at each size so that the small ones stay crisp; and the tray picture, the same at 16 x 16
// with soft edges.
#include "art.h"
#include "generator.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>

namespace Generator {

namespace {
struct IconCell
{
    QPoint at;
    QColor colour;
};

// . . M .
// Y M M G
// Y M G G
// Y Y . G
const std::array<IconCell, 12> &iconCells()
{
    static const QColor yellow(250, 204, 24), magenta(222, 50, 200), green(50, 196, 72);
    static const std::array<IconCell, 12> cells = {{
        {QPoint(0, 1), yellow},
        {QPoint(0, 2), yellow},
        {QPoint(0, 3), yellow},
        {QPoint(1, 3), yellow},
        {QPoint(2, 0), magenta},
        {QPoint(1, 1), magenta},
        {QPoint(2, 1), magenta},
        {QPoint(1, 2), magenta},
        {QPoint(3, 1), green},
        {QPoint(2, 2), green},
        {QPoint(3, 2), green},
        {QPoint(3, 3), green},
    }};
    return cells;
}

// A raised cell: light top and left, shaded bottom and right, and from 8 pixels on a dark frame
// that parts it from its neighbours.
void iconCell(QPainter &p, const QRect &r, const QColor &colour)
{
    const int size = r.width();
    const int frame = size < 8 ? 0 : std::max(1, size / 16);
    const int bevel = std::max(1, size / 6);
    p.fillRect(r, Art::scaled(colour, 0.5));
    const QRect inner = r.adjusted(frame, frame, -frame, -frame);
    p.fillRect(inner, colour);
    const QColor light = Art::mixed(colour, Qt::white, 0.5);
    const QColor dark = Art::scaled(colour, 0.7);
    for (int i = 0; i < bevel; ++i) {
        const QRect ring = inner.adjusted(i, i, -i, -i);
        p.fillRect(QRect(ring.left(), ring.top(), ring.width() - 1, 1), light);
        p.fillRect(QRect(ring.left(), ring.top(), 1, ring.height() - 1), light);
        p.fillRect(QRect(ring.left() + 1, ring.bottom(), ring.width() - 1, 1), dark);
        p.fillRect(QRect(ring.right(), ring.top() + 1, 1, ring.height() - 1), dark);
    }
}

QImage icon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const int cell = size / 4;
    for (const IconCell &c : iconCells())
        iconCell(p, QRect(c.at.x() * cell, c.at.y() * cell, cell, cell), c.colour);
    return image;
}

// Softer edges: each piece is one rounded shape, drawn at eight times the size and reduced, so
// that its outline blends into whatever the tray shows behind it.
QImage softIcon(int size)
{
    const int scale = 8;
    const int big = size * scale;
    QImage image(big, big, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double cell = big / 4.0;
    const double gap = scale * 0.35;
    for (const QColor &colour :
        {iconCells()[0].colour, iconCells()[4].colour, iconCells()[8].colour}) {
        QPainterPath shape;
        for (const IconCell &c : iconCells())
            if (c.colour == colour)
                shape.addRect(QRectF(c.at.x() * cell, c.at.y() * cell, cell, cell));
        shape = shape.simplified();
        // Shrink the shape by half a gap on every side, keeping its corners round.
        QPainterPathStroker shrink;
        shrink.setWidth(gap);
        shape = shape.subtracted(shrink.createStroke(shape)).simplified();
        QLinearGradient face(shape.boundingRect().topLeft(), shape.boundingRect().bottomRight());
        face.setColorAt(0, Art::mixed(colour, Qt::white, 0.35));
        face.setColorAt(0.5, colour);
        face.setColorAt(1, Art::scaled(colour, 0.75));
        p.setPen(QPen(
            Art::scaled(colour, 0.55), scale * 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(face);
        p.drawPath(shape);
    }
    p.end();
    return image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}
} // namespace

bool makeIcons(const QDir &out)
{
    out.mkpath(QStringLiteral("icons"));
    bool ok = true;
    for (int size : {16, 32, 48, 64, 128, 256})
        ok &= Art::savePng(
            icon(size), out.filePath(QStringLiteral("icons/mainicon_%1.png").arg(size)));
    ok &= Art::savePng(softIcon(16), out.filePath(QStringLiteral("icons/trayxp_16.png")));
    return ok;
}

} // namespace Generator
