// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing helpers shared by the asset generator: the pieces as the game's catalogue has them,
// colour arithmetic, bevelled cells, lettering outlines and the file writers.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>

class QPainter;

namespace Art {

// The kinds in play, in their base orientation, from the game's piece catalogue: (column, row)
// cells of the piece's box, row by row from the top.
using PieceCells = std::array<QPoint, 4>;
const PieceCells &pieceCells(int kind);
// The cells after `turns` quarter turns of the whole box to the right (clockwise).
PieceCells turnedRight(PieceCells cells, int turns);
// The cells of a kind moved so that its occupied columns and rows start at 0.
PieceCells croppedCells(int kind);
QSize pieceExtent(int kind);

// The game's piece colour of a kind (1..7); the game keeps colours as 0x00BBGGRR.
QColor pieceColour(int kind);
QColor fromBgr(std::uint32_t bgr);

QColor scaled(const QColor &c, double factor);
QColor mixed(const QColor &a, const QColor &b, double t);

// One square cell, with hard edges unless the painter antialiases: a dark frame line, then the face
// with a light bevel on the top and left and a shaded one on the bottom and right. rect includes
// the frame; contrast below 1 softens the frame and the bevel for faint decoration.
void bevelledCell(
    QPainter &p, const QRect &rect, const QColor &face, int bevel, double contrast = 1.0);

// Registers the lettering face from its font file; false if it cannot be read.
bool loadLetteringFont(const QString &fontFile);
// Outline of a line of text in the lettering face (DejaVu Sans Bold), baseline at y = 0.
QPainterPath textPath(const QString &text, double pixelSize, double letterSpacing = 0);
// Scales a path uniformly and centres it in box.
QPainterPath fittedPath(const QPainterPath &path, const QRectF &box);

bool savePng(const QImage &image, const QString &fileName);

// The ratios of screen pixels to window pixels each picture is drawn at: the game picks the file
// of a screen's ratio, and scales the sharper one down for the ratios between.
inline constexpr int PictureRatios[] = {1, 2};
// A picture's file for a ratio: "pieces/piece1_20.png" at 1, "pieces/piece1_20@2x.png" at 2.
QString ratioFile(const QString &name, int ratio);

} // namespace Art
