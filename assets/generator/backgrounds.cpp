// SPDX-License-Identifier: GPL-3.0-or-later
// Backgrounds of the high-score list and the name dialog: 256-colour pictures under light text,
// so they stay dark: a deep blue to black gradient with dim pieces falling through it.
#include "art.h"
#include "core/piece_catalogue.h"
#include "generator.h"

#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace Generator {

namespace {
struct FallingPiece
{
    int kind;
    int turns; // quarter turns to the right from the base orientation
    int column; // top-left of the 4 x 4 box, in cells
    int row;
    int trail; // faint cells left above the piece as it falls
};

// A dark version of a piece colour that light text still reads over; light colours are dimmed
// more so that every kind looks about as faint.
QColor dim(const QColor &colour, double strength)
{
    const double light = colour.lightnessF() / 0.69; // 0.69: the lightest piece colour, grey
    return Art::mixed(QColor(10, 12, 26), colour, strength * (1.25 - 0.5 * light));
}

QImage background(QSize size, int cell, const std::vector<FallingPiece> &pieces,
    const std::vector<QPoint> &rubble, int ratio)
{
    size *= ratio;
    QImage image(size, QImage::Format_RGB32);
    // Deep blue at the top fading to black, in steps of whole colour levels.
    const QColor top(14, 20, 46), bottom(0, 0, 4);
    for (int y = 0; y < size.height(); ++y) {
        const double t = std::pow(double(y) / (size.height() - 1), 0.8);
        const QRgb row = Art::mixed(top, bottom, t).rgb();
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, row);
    }

    QPainter p(&image);
    if (ratio != 1)
        p.scale(ratio, ratio);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    auto cellRect
        = [cell](int column, int row) { return QRect(column * cell, row * cell, cell, cell); };
    // Settled cells first, fainter than the falling pieces, as the floor of a well.
    for (const QPoint &c : rubble) {
        const int kind = (c.x() * 3 + c.y() * 5) % Catalogue::KindsInPlay + 1;
        Art::bevelledCell(p, cellRect(c.x(), c.y()), dim(Art::pieceColour(kind), 0.13), 1, 0.4);
    }
    // Then every trail, so that no trail crosses a piece: outlines of the places the piece has
    // just left, fading upwards.
    for (const FallingPiece &piece : pieces) {
        const Art::PieceCells cells = Art::turnedRight(Art::pieceCells(piece.kind), piece.turns);
        for (const QPoint &c : cells) {
            if (std::any_of(cells.begin(), cells.end(),
                    [&c](const QPoint &o) { return o.x() == c.x() && o.y() < c.y(); }))
                continue;
            for (int k = 1; k <= piece.trail; ++k) {
                p.setPen(dim(Art::pieceColour(piece.kind), 0.22 / (k + 0.5)));
                p.drawRect(
                    cellRect(piece.column + c.x(), piece.row + c.y() - k).adjusted(1, 1, -2, -2));
            }
        }
    }
    for (const FallingPiece &piece : pieces)
        for (const QPoint &c : Art::turnedRight(Art::pieceCells(piece.kind), piece.turns))
            Art::bevelledCell(p, cellRect(piece.column + c.x(), piece.row + c.y()),
                dim(Art::pieceColour(piece.kind), 0.24), std::max(1, cell / 8), 0.45);
    return image;
}

// 8 bits per pixel with an exact palette: the pictures are drawn from few enough colours.
QImage indexed(const QImage &image)
{
    QList<QRgb> palette;
    QHash<QRgb, int> index;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QRgb c = image.pixel(x, y); !index.contains(c)) {
                index.insert(c, int(palette.size()));
                palette.append(c);
            }
    if (palette.size() > 256)
        return QImage();
    QImage out(image.size(), QImage::Format_Indexed8);
    out.setColorTable(palette); // before any pixel: indexes past the table are refused
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out.setPixel(x, y, uint(index.value(image.pixel(x, y))));
    return out;
}

bool save(const QImage &image, const QString &fileName)
{
    const QImage small = indexed(image);
    return !small.isNull() && Art::savePng(small, fileName);
}

// Cells marked '#' in rows of text, the first row at startRow.
std::vector<QPoint> cellsOf(const QStringList &rows, int startRow)
{
    std::vector<QPoint> cells;
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            if (rows[r][c] == QLatin1Char('#'))
                cells.emplace_back(c, startRow + r);
    return cells;
}
} // namespace

bool makeDialogBackgrounds(const QDir &out)
{
    out.mkpath(QStringLiteral("pictures"));
    bool ok = true;
    for (int ratio : Art::PictureRatios) {
        // The list dialog: pieces drifting down both sides and one about to land on the floor of
        // the well between the two buttons.
        const QImage list = background(QSize(497, 332), 16,
            {
                {7, 2, 26, 0, 2},
                {4, 0, 28, 6, 3},
                {5, 1, -1, 3, 2},
                {6, 0, 0, 10, 1},
                {2, 1, 9, 0, 1},
                {3, 0, 13, 13, 2},
            },
            cellsOf(
                {
                    QStringLiteral("         ##           #   "),
                    QStringLiteral("       ####  # ###  #### ##"),
                    QStringLiteral("      ####### ######### ###"),
                },
                18),
            ratio);
        // The name dialog: a piece falling at the top right, a low stack at the bottom left.
        const QImage name = background(QSize(381, 107), 12,
            {
                {7, 2, 20, -1, 1},
                {4, 1, 26, -2, 0},
                {1, 0, 3, 4, 0},
            },
            cellsOf(
                {
                    QStringLiteral("   #       ##"),
                    QStringLiteral("##### ##########"),
                },
                7),
            ratio);
        ok &= save(
            list, out.filePath(Art::ratioFile(QStringLiteral("pictures/highscores"), ratio)));
        ok &= save(name, out.filePath(Art::ratioFile(QStringLiteral("pictures/newscore"), ratio)));
    }
    return ok;
}

} // namespace Generator
