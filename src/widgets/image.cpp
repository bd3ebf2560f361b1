// SPDX-License-Identifier: GPL-3.0-or-later
// Transparent picture widget.
#include "widgets/image.h"

#include <QPainter>

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TImage::setPicture(const QImage &picture)
{
    m_pixmap = QPixmap();
    if (!picture.isNull()) {
        // Pixels of the background colour (that of the bottom-left pixel) become see-through.
        QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
        const QRgb background = argb.pixel(0, argb.height() - 1);
        const int width = argb.width();
        const int height = argb.height();
        for (int y = 0; y < height; ++y) {
            auto *line = reinterpret_cast<QRgb *>(argb.scanLine(y));
            for (int x = 0; x < width; ++x)
                if (line[x] == background)
                    line[x] = qRgba(0, 0, 0, 0);
        }
        m_pixmap = QPixmap::fromImage(argb);
        resize(picture.size());
    }
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(
        (width() - m_pixmap.width()) / 2, (height() - m_pixmap.height()) / 2, m_pixmap);
}
