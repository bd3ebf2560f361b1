// SPDX-License-Identifier: GPL-3.0-or-later
// TImage: shows a picture centred in its area, drawn transparently: the pixels that have the
// colour of the picture's bottom-left pixel are left out.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

class TImage : public QWidget
{
    Q_OBJECT

public:
    explicit TImage(QWidget *parent = nullptr);

    // Loads the picture and sizes the widget to it; a missing picture shows nothing.
    void setPicture(const QImage &picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_pixmap;
};
