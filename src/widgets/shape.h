// SPDX-License-Identifier: GPL-3.0-or-later
// TShape: a plain rectangle with an outline of a given width drawn inside its edges.
#pragma once

#include <QColor>
#include <QWidget>

class TShape : public QWidget
{
    Q_OBJECT

public:
    explicit TShape(QWidget *parent = nullptr);

    void setPen(const QColor &colour, int width);
    void setBrush(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_pen = Qt::black;
    int m_penWidth = 1;
    QColor m_brush = Qt::white;
};
