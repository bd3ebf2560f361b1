// SPDX-License-Identifier: GPL-3.0-or-later
// The About picture: on black, a thin blue frame; at the left the maker's mark and name above the
// game's name in large blue letters; at the top right three bevelled pieces. The lower left and
// the lower right stay black for the text and the OK button drawn over it.
#include "art.h"
#include "generator.h"

#include <QLinearGradient>
#include <QPainter>

namespace Generator {

namespace {
const QColor frameBlue(38, 78, 196);

// Venmoor's mark: a blue badge with a light V cut into it.
void makerMark(QPainter &p, const QRectF &box)
{
    p.save();
    p.translate(box.topLeft());
    const double s = box.width() / 40.0;
    p.scale(s, s);
    QLinearGradient badge(0, 0, 0, 40);
    badge.setColorAt(0, QColor(70, 130, 245));
    badge.setColorAt(1, QColor(14, 38, 140));
    p.setPen(QPen(QColor(120, 170, 255), 1.2));
    p.setBrush(badge);
    p.drawRoundedRect(QRectF(0.6, 0.6, 38.8, 38.8), 9, 9);
    const QPolygonF vee({QPointF(8, 9), QPointF(15.5, 9), QPointF(20, 24), QPointF(24.5, 9),
        QPointF(32, 9), QPointF(23.5, 31), QPointF(16.5, 31)});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(8, 20, 70, 150));
    p.drawPolygon(vee.translated(1.2, 1.4));
    p.setBrush(QColor(236, 242, 255));
    p.drawPolygon(vee);
    p.restore();
}

void makerLogo(QPainter &p)
{
    makerMark(p, QRectF(24, 24, 42, 42));
    const QPainterPath name = Art::textPath(QStringLiteral("VENMOOR"), 23, 2.5);
    const QRectF nb = name.boundingRect();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 220, 232));
    p.drawPath(name.translated(76 - nb.left(), 48 - 0));
    const QPainterPath games = Art::textPath(QStringLiteral("GAMES"), 10, 6.2);
    p.setBrush(QColor(96, 146, 250));
    p.drawPath(games.translated(77 - games.boundingRect().left(), 64));
}

void productName(QPainter &p)
{
    const QPainterPath word
        = Art::fittedPath(Art::textPath(QStringLiteral("Stakko"), 100), QRectF(24, 96, 218, 62));
    const QRectF b = word.boundingRect();
    // A deep shadow, a dark outline, then the face lit from above.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(6, 14, 60));
    p.drawPath(word.translated(3, 3));
    p.setPen(QPen(QColor(10, 26, 104), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(word);
    QLinearGradient face(0, b.top(), 0, b.bottom());
    face.setColorAt(0, QColor(140, 192, 255));
    face.setColorAt(0.48, QColor(52, 110, 240));
    face.setColorAt(0.52, QColor(28, 78, 222));
    face.setColorAt(1, QColor(34, 96, 236));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawPath(word);

    // A rule under the name, fading out to the right.
    QLinearGradient rule(24, 0, 250, 0);
    rule.setColorAt(0, frameBlue);
    rule.setColorAt(1, Qt::black);
    p.fillRect(QRectF(24, 174, 226, 2), rule);
}

void piece(
    QPainter &p, int kind, int turns, const QColor &colour, QPointF centre, double angle, int cell)
{
    // Drawn about the centre of its cells, so where they sit in the box does not matter.
    const Art::PieceCells cells = Art::turnedRight(Art::pieceCells(kind), turns);
    QRectF bounds;
    for (const QPoint &c : cells)
        bounds |= QRectF(c.x() * cell, c.y() * cell, cell, cell);
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.translate(-bounds.center());
    // A soft shadow first, then the cells.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 18));
    for (const QPoint &c : cells)
        p.drawRect(QRectF(c.x() * cell - 1.5, c.y() * cell - 1.5, cell + 3, cell + 3));
    for (const QPoint &c : cells)
        Art::bevelledCell(p, QRect(c.x() * cell, c.y() * cell, cell, cell), colour, cell / 6);
    p.restore();
}

QImage aboutPicture(int ratio)
{
    QImage image(QSize(400, 325) * ratio, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    if (ratio != 1)
        p.scale(ratio, ratio);
    p.setPen(frameBlue);
    p.drawRect(3, 3, 393, 318);

    p.setRenderHint(QPainter::Antialiasing, true);
    makerLogo(p);
    productName(p);
    piece(p, 7, 2, QColor(214, 50, 196), QPointF(318, 52), -14, 22);
    piece(p, 2, 0, QColor(236, 196, 24), QPointF(298, 128), 9, 22);
    piece(p, 6, 1, QColor(46, 190, 72), QPointF(350, 142), -6, 22);
    p.end();
    return image;
}
} // namespace

bool makeAboutPicture(const QDir &out)
{
    out.mkpath(QStringLiteral("pictures"));
    bool ok = true;
    for (int ratio : Art::PictureRatios)
        ok &= Art::savePng(aboutPicture(ratio),
            out.filePath(Art::ratioFile(QStringLiteral("pictures/about"), ratio)));
    return ok;
}

} // namespace Generator
