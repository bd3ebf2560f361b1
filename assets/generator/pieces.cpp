// SPDX-License-Identifier: GPL-3.0-or-later
// The next-piece pictures: each kind in play in its base orientation, cropped to its cells, with a
// margin the game's transparent drawing keys on (its bottom-left pixel is the background), at the
// cell of each window size.
#include "art.h"
#include "core/size_layouts.h"
#include "generator.h"

#include <QPainter>

namespace Generator {

namespace {
// The picture of a kind with square cells of cell pixels, at ratio screen pixels to each.
QImage piecePicture(int kind, int cell, int ratio)
{
    const QSize extent = Art::pieceExtent(kind);
    // One pixel of background around the cells, whose frame lines are shared by neighbours.
    QImage image(
        QSize(extent.width() * cell + 3, extent.height() * cell + 3) * ratio, QImage::Format_RGB32);
    image.fill(kind == 7 ? QColor(255, 0, 255) : QColor(Qt::white));

    const QColor face = Art::pieceColour(kind);
    const int bevel = cell >= 40 ? 3 : cell >= 25 ? 2 : 1;
    QPainter p(&image);
    if (ratio != 1)
        p.scale(ratio, ratio);
    for (const QPoint &c : Art::croppedCells(kind))
        Art::bevelledCell(
            p, QRect(1 + c.x() * cell, 1 + c.y() * cell, cell + 1, cell + 1), face, bevel);
    return image;
}
} // namespace

bool makePiecePictures(const QDir &out)
{
    out.mkpath(QStringLiteral("pieces"));
    bool ok = true;
    for (int kind = 1; kind <= Catalogue::KindsInPlay; ++kind)
        for (const SizeLayout &size : SizeLayouts)
            for (int ratio : Art::PictureRatios)
                ok &= Art::savePng(piecePicture(kind, size.cell, ratio),
                    out.filePath(Art::ratioFile(
                        QStringLiteral("pieces/piece%1_%2").arg(kind).arg(size.cell), ratio)));
    return ok;
}

} // namespace Generator
