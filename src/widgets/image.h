// SPDX-License-Identifier: GPL-3.0-or-later
// TImage: shows a picture centred in its area, drawn transparently: the pixels that have the
// colour of the picture's bottom-left pixel are left out.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

// The pictures are made at 1 and 2 screen pixels to a window pixel, the sharper one under the
// name with "@2x" before ".png". A screen of ratio 1 (or below) gets the file itself, and no other
// is read; a ratio between 1 and 2 the sharper one scaled down to the ratio's pixels; 2 and above
// the sharper one as it is. `prepare` runs on the picture as read, before it is scaled.
QPixmap ScreenPicture(
    const QString &resource, qreal ratio, QImage (*prepare)(const QImage &) = nullptr);

// The size of a picture in window pixels.
QSize windowSize(const QPixmap &picture);

// The picture of a resource as the widget's screen wants it, read again when the widget is
// painted on a screen of another ratio (moved to another screen, or the scale changed).
class ScreenPictureCache
{
public:
    void setResource(const QString &resource) { m_resource = resource; }
    // True when the picture was read again for the widget's present ratio.
    bool follow(
        const QWidget *widget, QPixmap &picture, QImage (*prepare)(const QImage &) = nullptr);

private:
    QString m_resource;
    qreal m_ratio = 0;
};

class TImage : public QWidget
{
    Q_OBJECT

public:
    explicit TImage(QWidget *parent = nullptr);

    // Loads the picture and sizes the widget to it; a missing picture shows nothing.
    void setPicture(const QImage &picture);
    // The same for a picture file of the game's, taken at the widget's screen's ratio.
    void setPictureFile(const QString &resource);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_pixmap;
    ScreenPictureCache m_screenPicture;
};
