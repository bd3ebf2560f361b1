// SPDX-License-Identifier: GPL-3.0-or-later
// Banded gradient panel.
#include "widgets/es_gradient.h"

#include <QPainter>
#include <utility>

TEsGradient::TEsGradient(QWidget *parent) : QWidget(parent)
{
    // paintEvent tiles the picture over the whole rect, so the widget needs no background erased
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void TEsGradient::setGradient(
    Direction direction, const QColor &start, const QColor &end, int bands)
{
    m_direction = direction;
    m_start = start;
    m_end = end;
    // At least one band, so that bandColour never divides by zero. The cached pictures hold the
    // old colours, so they are dropped.
    m_bands = qMax(1, bands);
    m_pictures.clear();
    update();
}

QColor TEsGradient::bandColour(int i) const
{
    if (m_bands == 1)
        return m_start;
    // Integer linear mix: from red 0 to 255 over 128 bands, band 64 gets 255 * 64 / 127 = 128.
    auto mix = [&](int a, int b) { return a + (b - a) * i / (m_bands - 1); };
    return QColor(mix(m_start.red(), m_end.red()), mix(m_start.green(), m_end.green()),
        mix(m_start.blue(), m_end.blue()));
}

const QPixmap &TEsGradient::picture()
{
    // The bands run across the panel and each is the same along it: one line of pixels across,
    // repeated along the panel, shows them.
    const bool horizontal = m_direction == Direction::Horizontal;
    const QSize line = horizontal ? QSize(width(), 1) : QSize(1, height());
    const qreal scale = devicePixelRatioF();
    // The size is in device pixels and is at least 1×1, so a widget of zero size still gets a
    // valid pixmap.
    const QSize pixels = (QSizeF(line) * scale).toSize().expandedTo(QSize(1, 1));
    for (const QPixmap &drawn : m_pictures)
        if (drawn.size() == pixels && drawn.devicePixelRatio() == scale)
            return drawn;
    QPixmap drawn(pixels);
    drawn.setDevicePixelRatio(scale);
    drawn.fill(Qt::black);
    QPainter painter(&drawn);
    const int length = horizontal ? width() : height();
    for (int i = 0; i < m_bands; ++i) {
        // Band edges are integer fractions of the length: with length 300 and 128 bands, band 1
        // spans 2..4. When the length is smaller than the band count, some bands have zero width
        // and are skipped.
        const int from = i * length / m_bands;
        const int to = (i + 1) * length / m_bands;
        if (to <= from)
            continue;
        const QRect band = horizontal ? QRect(from, 0, to - from, 1) : QRect(0, from, 1, to - from);
        painter.fillRect(band, bandColour(i));
    }
    painter.end();
    m_pictures.push_back(std::move(drawn));
    // The reference points into m_pictures and is valid only until the next push_back or clear.
    return m_pictures.back();
}

void TEsGradient::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The one-pixel line repeats along the panel.
    painter.drawTiledPixmap(rect(), picture());
}
