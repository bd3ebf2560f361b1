// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how the game's font comes out where this process runs (its fontconfig file, its data
// folders): for the regular and the bold 13-pixel font, the family, whether bold, the layouts'
// baseline offset and a digest of a line of text drawn in it. The fonts test runs it in
// environments of its own, as fontconfig reads its setup once per process.
#include "widgets/fonts.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    for (const bool bold : {false, true}) {
        const QFont font = TahomaFont(13, bold);
        QImage image(200, 20, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(2, 15, QStringLiteral("High Score 0123456789"));
        painter.end();
        const QByteArray digest = QCryptographicHash::hash(
            QByteArray::fromRawData(
                reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()),
            QCryptographicHash::Sha256)
                                      .toHex()
                                      .left(16);
        const QFontInfo info(font);
        std::printf("%s|%d|%d|%s\n", qPrintable(info.family()), int(info.bold()),
            LayoutBaselineOffset(font), digest.constData());
    }
    return 0;
}
