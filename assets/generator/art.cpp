// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing helpers shared by the asset generator.
#include "art.h"

#include "core/piece_catalogue.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>

namespace Art {

namespace {
// Default lettering family, replaced by loadLetteringFont; textPath reads it on every call, so the
// font must be loaded before any lettering is drawn.
QString letteringFamily = QStringLiteral("DejaVu Sans");
} // namespace

// Kinds run from 1 to Catalogue::KindsInPlay; at() throws for any other kind. The table is built
// once, on the first call.
const PieceCells &pieceCells(int kind)
{
    // The filled cells of each kind in play, row by row from the top, left to right.
    static const std::array<PieceCells, Catalogue::KindsInPlay> kindCells = [] {
        std::array<PieceCells, Catalogue::KindsInPlay> cells {};
        for (int k = 1; k <= Catalogue::KindsInPlay; ++k) {
            // n counts the filled cells found so far; at(n++) throws if a kind has more filled
            // cells than PieceCells holds.
            std::size_t n = 0;
            for (int row = 0; row < Catalogue::BoxSide; ++row)
                for (int column = 0; column < Catalogue::BoxSide; ++column)
                    if (Catalogue::IsFilled(k, column, row))
                        cells[std::size_t(k - 1)].at(n++) = QPoint(column, row);
        }
        return cells;
    }();
    return kindCells.at(std::size_t(kind - 1));
}

PieceCells turnedRight(PieceCells cells, int turns)
{
    // Turns are applied one quarter at a time; zero or negative turns return the cells unchanged.
    for (int t = 0; t < turns; ++t) {
        for (QPoint &c : cells) {
            const Catalogue::BoxCell to = Catalogue::TurnedRight({c.x(), c.y()});
            c = QPoint(to.column, to.row);
        }
    }
    return cells;
}

PieceCells croppedCells(int kind)
{
    PieceCells cells = pieceCells(kind);
    // Both start at BoxSide, past any real column or row, so the minimums below come from the
    // cells themselves.
    int left = Catalogue::BoxSide, top = Catalogue::BoxSide;
    for (const QPoint &c : cells) {
        left = std::min(left, c.x());
        top = std::min(top, c.y());
    }
    // Shifting by the smallest column and row makes the cells start at 0: cells at columns 1..3
    // and rows 1..2 move to columns 0..2 and rows 0..1.
    for (QPoint &c : cells)
        c -= QPoint(left, top);
    return cells;
}

QSize pieceExtent(int kind)
{
    // Width and height are one past the largest cropped column and row: cells (0,0), (1,0), (2,0),
    // (1,1) give a 3 x 2 extent.
    int columns = 0, rows = 0;
    for (const QPoint &c : croppedCells(kind)) {
        columns = std::max(columns, c.x() + 1);
        rows = std::max(rows, c.y() + 1);
    }
    return QSize(columns, rows);
}

QColor fromBgr(std::uint32_t bgr)
{
    // The low byte is red and the third byte is blue, so 0x0000FF gives pure red.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QColor pieceColour(int kind)
{
    return fromBgr(Catalogue::PieceColours.at(std::size_t(kind - 1)));
}

QColor scaled(const QColor &c, double factor)
{
    // Each channel is multiplied, rounded and clamped to 0..255; 200 at factor 0.5 gives 100.
    // Alpha is not carried over.
    auto channel = [factor](int v) { return std::clamp(int(std::lround(v * factor)), 0, 255); };
    return QColor(channel(c.red()), channel(c.green()), channel(c.blue()));
}

QColor mixed(const QColor &a, const QColor &b, double t)
{
    // t = 0 gives a, t = 1 gives b; red 100 toward 200 at 0.35 gives 135.
    auto channel = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(
        channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

void bevelledCell(QPainter &p, const QRect &rect, const QColor &face, int bevel, double contrast)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(scaled(face, 1 - 0.45 * contrast));
    p.drawRect(rect);
    // The face is inset by one pixel, so the darker fill drawn first stays visible as a one-pixel
    // frame.
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    p.setBrush(face);
    p.drawRect(inner);
    // The bevel is skipped when two bevels would not fit inside the face.
    if (bevel > 0 && inner.width() > 2 * bevel && inner.height() > 2 * bevel) {
        // Trapezoids meeting at the corners, like a raised button.
        const int l = inner.left(), t = inner.top();
        // QRect's right() and bottom() are one short of the far edge, so adding 1 makes the
        // polygons cover the whole face.
        const int r = inner.right() + 1, b = inner.bottom() + 1;
        const QPolygon light({QPoint(l, t), QPoint(r, t), QPoint(r - bevel, t + bevel),
            QPoint(l + bevel, t + bevel), QPoint(l + bevel, b - bevel), QPoint(l, b)});
        const QPolygon dark({QPoint(r, t), QPoint(r, b), QPoint(l, b), QPoint(l + bevel, b - bevel),
            QPoint(r - bevel, b - bevel), QPoint(r - bevel, t + bevel)});
        p.setBrush(mixed(face, Qt::white, 0.35 * contrast));
        p.drawPolygon(light);
        p.setBrush(scaled(face, 1 - 0.22 * contrast));
        p.drawPolygon(dark);
    }
    p.restore();
}

bool loadLetteringFont(const QString &fontFile)
{
    const int id = QFontDatabase::addApplicationFont(fontFile);
    if (id < 0)
        return false;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        return false;
    letteringFamily = families.first();
    return true;
}

QPainterPath textPath(const QString &text, double pixelSize, double letterSpacing)
{
    QFont font(letteringFamily);
    font.setBold(true);
    font.setPixelSize(int(std::lround(pixelSize)));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

QPainterPath fittedPath(const QPainterPath &path, const QRectF &box)
{
    const QRectF bounds = path.boundingRect();
    // The smaller ratio keeps the path inside the box on both sides: a 100 x 50 path in a 218 x 62
    // box is scaled by 1.24.
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    // The last translate is applied first: the path's centre moves to the origin, then it is
    // scaled, then it moves to the box's centre.
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t.map(path);
}

QString ratioFile(const QString &name, int ratio)
{
    if (ratio == 1)
        return name + QStringLiteral(".png");
    return name + QStringLiteral("@%1x.png").arg(ratio);
}

bool savePng(const QImage &image, const QString &fileName)
{
    // No text chunks and fixed settings, so the same picture gives the same bytes on every build.
    return image.save(fileName, "PNG", 0);
}

} // namespace Art
