// SPDX-License-Identifier: GPL-3.0-or-later
// Rectangle shape.
#include "widgets/shape.h"

#include <QPainter>

TShape::TShape(QWidget *parent) : QWidget(parent)
{
    // paintEvent covers every pixel with the pen colour first, so Qt need not clear the
    // background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void TShape::setPen(const QColor &colour, int width)
{
    m_pen = colour;
    // A negative width becomes 0, and then the brush fills the whole rectangle.
    m_penWidth = qMax(0, width);
    update();
}

void TShape::setBrush(const QColor &colour)
{
    m_brush = colour;
    update();
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_pen);
    const int w = m_penWidth;
    // For example, with width 2 on a 10×6 widget, the brush fills the 6×2 centre. At 4 pixels or
    // less across, only the outline colour shows.
    if (width() > 2 * w && height() > 2 * w)
        painter.fillRect(rect().adjusted(w, w, -w, -w), m_brush);
}
