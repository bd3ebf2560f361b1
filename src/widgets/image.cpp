// SPDX-License-Identifier: GPL-3.0-or-later
// Transparent picture widget, and the pictures taken at the screen's ratio.
#include "widgets/image.h"

#include <QPainter>
#include <cmath>

namespace {
QString sharperFile(const QString &resource)
{
    QString name = resource;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return name.insert(dot < 0 ? name.size() : dot, QStringLiteral("@2x"));
}

// Pixels of the background colour (that of the bottom-left pixel) become see-through.
QImage withoutBackground(const QImage &picture)
{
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
    return argb;
}
} // namespace

QSize windowSize(const QPixmap &picture)
{
    // Rounded: a picture made for a ratio between whole numbers has whole pixels, each within
    // half a pixel of the picture's size.
    return picture.deviceIndependentSize().toSize();
}

QPixmap ScreenPicture(const QString &resource, qreal ratio, QImage (*prepare)(const QImage &))
{
    bool sharp = ratio > 1;
    QImage picture(sharp ? sharperFile(resource) : resource);
    if (picture.isNull() && sharp) {
        // A picture made at 1x only is still shown, enlarged.
        sharp = false;
        picture.load(resource);
    }
    if (picture.isNull())
        return QPixmap();
    if (prepare)
        picture = prepare(picture);
    if (sharp && ratio < 2) {
        // Scaled down with the see-through pixels' colour weighed by how clear they are, so no
        // background colour seeps into the edges.
        const QSize pixels(int(std::lround(picture.width() * ratio / 2)),
            int(std::lround(picture.height() * ratio / 2)));
        picture
            = picture
                  .convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32)
                  .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        picture.setDevicePixelRatio(ratio);
    } else if (sharp) {
        picture.setDevicePixelRatio(2);
    }
    return QPixmap::fromImage(picture);
}

bool ScreenPictureCache::follow(
    const QWidget *widget, QPixmap &picture, QImage (*prepare)(const QImage &))
{
    const qreal ratio = widget->devicePixelRatioF();
    if (m_resource.isEmpty() || ratio == m_ratio)
        return false;
    m_ratio = ratio;
    picture = ScreenPicture(m_resource, ratio, prepare);
    return true;
}

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TImage::setPicture(const QImage &picture)
{
    m_screenPicture.setResource(QString());
    m_pixmap = QPixmap();
    if (!picture.isNull()) {
        m_pixmap = QPixmap::fromImage(withoutBackground(picture));
        resize(picture.size());
    }
    update();
}

void TImage::setPictureFile(const QString &resource)
{
    m_screenPicture = ScreenPictureCache();
    m_screenPicture.setResource(resource);
    m_pixmap = QPixmap();
    m_screenPicture.follow(this, m_pixmap, withoutBackground);
    if (!m_pixmap.isNull())
        resize(windowSize(m_pixmap));
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    m_screenPicture.follow(this, m_pixmap, withoutBackground);
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    if (m_pixmap.devicePixelRatio() == 1) {
        painter.drawPixmap(
            (width() - m_pixmap.width()) / 2, (height() - m_pixmap.height()) / 2, m_pixmap);
        return;
    }
    // At a ratio between whole numbers the picture's pixels are rounded to whole ones: drawn
    // into its exact place in window pixels, smoothly.
    const QSize size = windowSize(m_pixmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(
        QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size),
        m_pixmap);
}
