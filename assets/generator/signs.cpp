// SPDX-License-Identifier: GPL-3.0-or-later
// The "Game Over" and "Paused" signs: silver letters with dark grey edges on white. The game
// drops every pixel of the background colour, so the letters' outer edge is hard (no pixel
// blends into the white) and only the step from edge to face is smoothed.
#include "art.h"
#include "generator.h"

#include <QPainter>
#include <algorithm>

namespace Generator {

namespace {
const QColor silver(192, 192, 192);
const QColor edgeGrey(72, 72, 72);

// Lays the lines out one under the other at one common size, centred in the picture.
QPainterPath stackedLines(const QStringList &lines, QSize size, double margin, double gap)
{
    QList<QPainterPath> paths;
    double widest = 0, tallest = 0;
    for (const QString &line : lines) {
        paths.append(Art::textPath(line, 100));
        widest = std::max(widest, paths.last().boundingRect().width());
        tallest = std::max(tallest, paths.last().boundingRect().height());
    }
    const double rows = double(lines.size());
    const double scale = std::min((size.width() - 2 * margin) / widest,
        (size.height() - 2 * margin - gap * (rows - 1)) / (tallest * rows));
    const double blockHeight = tallest * scale * rows + gap * (rows - 1);
    double top = (size.height() - blockHeight) / 2;
    QPainterPath all;
    for (const QPainterPath &path : paths) {
        const QRectF b = path.boundingRect();
        QTransform t;
        t.translate(size.width() / 2.0, top + tallest * scale / 2);
        t.scale(scale, scale);
        t.translate(-b.center().x(), -(b.top() + tallest / 2));
        all.addPath(t.map(path));
        top += tallest * scale + gap;
    }
    return all;
}

// The sign at ratio screen pixels to each of its size's pixels.
QImage sign(
    const QStringList &lines, QSize size, double margin, double gap, double edge, int ratio = 1)
{
    size *= ratio;
    margin *= ratio;
    gap *= ratio;
    edge *= ratio;
    const QPainterPath letters = stackedLines(lines, size, margin, gap);

    QImage outline(size, QImage::Format_ARGB32);
    outline.fill(Qt::transparent);
    {
        QPainter p(&outline);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 2 * edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::black);
        p.drawPath(letters);
    }

    QImage face(size, QImage::Format_RGB32);
    face.fill(edgeGrey);
    {
        QPainter p(&face);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.fillPath(letters, silver);
    }

    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(
                x, y, qAlpha(outline.pixel(x, y)) ? face.pixel(x, y) : qRgb(255, 255, 255));
    return image;
}
} // namespace

bool makeSigns(const QDir &out)
{
    out.mkpath(QStringLiteral("pictures"));
    bool ok = true;
    for (int ratio : Art::PictureRatios) {
        const QImage over = sign(
            {QStringLiteral("Game"), QStringLiteral("Over")}, QSize(67, 42), 2.5, 3, 1.2, ratio);
        const QImage pause = sign({QStringLiteral("Paused")}, QSize(86, 18), 2, 0, 1.2, ratio);
        ok &= Art::savePng(
            over, out.filePath(Art::ratioFile(QStringLiteral("pictures/over"), ratio)));
        ok &= Art::savePng(
            pause, out.filePath(Art::ratioFile(QStringLiteral("pictures/pause"), ratio)));
    }
    return ok;
}

} // namespace Generator
