// SPDX-License-Identifier: GPL-3.0-or-later
// The program icon: three pieces (yellow, magenta and green) stacked in a 4 x 4 box, drawn cell by
// cell at each size so that the small ones stay crisp, and once more as SVG for the desktop's
// scalable icon; and the tray picture, the same pieces with softer outlines at the sizes trays
// ask for.
#include "art.h"
#include "generator.h"

#include <QPainter>
#include <QSvgGenerator>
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
// that parts it from its neighbours. In pixels the bevel is drawn ring by ring so that its edges
// stay crisp; as shapes (for SVG) it is two polygons of the same outline.
void iconCell(QPainter &p, const QRect &r, const QColor &colour, bool asShapes = false)
{
    const int size = r.width();
    const int frame = size < 8 ? 0 : std::max(1, size / 16);
    const int bevel = std::max(1, size / 6);
    p.fillRect(r, Art::scaled(colour, 0.5));
    const QRect inner = r.adjusted(frame, frame, -frame, -frame);
    p.fillRect(inner, colour);
    const QColor light = Art::mixed(colour, Qt::white, 0.5);
    const QColor dark = Art::scaled(colour, 0.7);
    if (asShapes) {
        const QRectF o(inner);
        const QRectF i = o.adjusted(bevel, bevel, -bevel, -bevel);
        p.setPen(Qt::NoPen);
        p.setBrush(light);
        p.drawPolygon(QPolygonF({o.bottomLeft(), o.topLeft(), o.topRight(), i.topRight(),
            i.topLeft(), i.bottomLeft()}));
        p.setBrush(dark);
        p.drawPolygon(QPolygonF({o.topRight(), o.bottomRight(), o.bottomLeft(), i.bottomLeft(),
            i.bottomRight(), i.topRight()}));
        return;
    }
    for (int i = 0; i < bevel; ++i) {
        const QRect ring = inner.adjusted(i, i, -i, -i);
        p.fillRect(QRect(ring.left(), ring.top(), ring.width() - 1, 1), light);
        p.fillRect(QRect(ring.left(), ring.top(), 1, ring.height() - 1), light);
        p.fillRect(QRect(ring.left() + 1, ring.bottom(), ring.width() - 1, 1), dark);
        p.fillRect(QRect(ring.right(), ring.top() + 1, 1, ring.height() - 1), dark);
    }
}

// The cells at a size, centred when the size is not a multiple of four.
void drawIcon(QPainter &p, int size, bool asShapes = false)
{
    const int cell = size / 4;
    const int margin = (size - 4 * cell) / 2;
    for (const IconCell &c : iconCells())
        iconCell(p, QRect(margin + c.at.x() * cell, margin + c.at.y() * cell, cell, cell), c.colour,
            asShapes);
}

QImage icon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    drawIcon(p, size);
    return image;
}

// The scalable icon: the 256-pixel drawing as SVG shapes.
bool saveSvgIcon(const QString &fileName)
{
    constexpr int size = 256;
    QSvgGenerator svg;
    svg.setFileName(fileName);
    svg.setSize(QSize(size, size));
    svg.setViewBox(QRect(0, 0, size, size));
    svg.setTitle(QStringLiteral("Stakko"));
    svg.setDescription(QStringLiteral("Three pieces stacked in a square"));
    QPainter p;
    if (!p.begin(&svg))
        return false;
    drawIcon(p, size, true);
    return p.end();
}

// The tray picture: the same three pieces, each drawn as one shape with rounded outer corners, a
// dark outline and a light and a shaded side, so that it reads softer than the cells of the
// program icon. Every pixel is either opaque or clear, and the picture is drawn for its own
// size, so the tray shows it crisp.
QImage trayIcon(int size)
{
    const int cell = size / 4;
    const int margin = (size - 4 * cell) / 2;
    auto pieceAt = [](int column, int row) -> QColor {
        for (const IconCell &c : iconCells())
            if (c.at == QPoint(column, row))
                return c.colour;
        return QColor();
    };
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (const IconCell &c : iconCells()) {
        // Which sides of this cell are the outside of its piece.
        auto outside
            = [&](int dx, int dy) { return pieceAt(c.at.x() + dx, c.at.y() + dy) != c.colour; };
        const bool left = outside(-1, 0), right = outside(1, 0), top = outside(0, -1),
                   bottom = outside(0, 1);
        const int x0 = margin + c.at.x() * cell, y0 = margin + c.at.y() * cell;
        for (int y = 0; y < cell; ++y) {
            for (int x = 0; x < cell; ++x) {
                const bool atLeft = left && x == 0, atRight = right && x == cell - 1;
                const bool atTop = top && y == 0, atBottom = bottom && y == cell - 1;
                if ((atLeft || atRight) && (atTop || atBottom))
                    continue; // a rounded corner
                QColor colour = c.colour;
                if (atLeft || atRight || atTop || atBottom)
                    colour = Art::scaled(c.colour, 0.55);
                else if ((left && x == 1) || (top && y == 1))
                    colour = Art::mixed(c.colour, Qt::white, 0.4);
                else if ((right && x == cell - 2) || (bottom && y == cell - 2))
                    colour = Art::scaled(c.colour, 0.8);
                image.setPixel(x0 + x, y0 + y, colour.rgba());
            }
        }
    }
    return image;
}
} // namespace

bool makeIcons(const QDir &out)
{
    out.mkpath(QStringLiteral("icons"));
    bool ok = true;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        ok &= Art::savePng(
            icon(size), out.filePath(QStringLiteral("icons/mainicon_%1.png").arg(size)));
    ok &= saveSvgIcon(out.filePath(QStringLiteral("icons/mainicon.svg")));
    // The tray's sizes, and twice each for a screen of twice the pixels.
    for (int size : {16, 22, 24, 32, 44, 48})
        ok &= Art::savePng(
            trayIcon(size), out.filePath(QStringLiteral("icons/tray_%1.png").arg(size)));
    return ok;
}

} // namespace Generator
