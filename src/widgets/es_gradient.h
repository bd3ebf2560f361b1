// SPDX-License-Identifier: GPL-3.0-or-later
// TEsGradient: a panel that paints itself as a gradient of evenly wide colour bands, as used for
// the side bars of the main window.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>
#include <vector>

class TEsGradient : public QWidget
{
    Q_OBJECT

public:
    enum class Direction { Horizontal, Vertical };

    explicit TEsGradient(QWidget *parent = nullptr);

    // From the start colour at the left (or top) to the end colour at the right (or bottom).
    void setGradient(Direction direction, const QColor &start, const QColor &end, int bands);
    int bands() const { return m_bands; }
    // The colour of band i (0 .. bands - 1).
    QColor bandColour(int i) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The bands drawn once at each size (a line of pixels across them, in device pixels) and
    // shown from then on: a size switch back finds its picture drawn. A new gradient drops them.
    const QPixmap &picture();

    std::vector<QPixmap> m_pictures;
    Direction m_direction = Direction::Horizontal;
    QColor m_start = Qt::black;
    QColor m_end = Qt::black;
    int m_bands = 128;
};
