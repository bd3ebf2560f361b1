// SPDX-License-Identifier: GPL-3.0-or-later
// The next-piece tool window.
#include "playfield/next_piece_box.h"

#include <QPaintEvent>
#include <QPainter>

NextPieceBox::NextPieceBox(QWidget *owner, TColor windowColour)
    : QWidget(owner,
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
    , m_windowColour(windowColour)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // Each drawing call repaints only the rectangle it changed.
    m_canvas.setDirtyHandler([this](const QRect &r) { update(r); });
}

void NextPieceBox::syncSurface()
{
    // A new surface is made only when the size changes; it starts in the window colour, so what
    // was drawn before is lost, and the canvas is pointed at the new image.
    if (m_surface.size() == size())
        return;
    m_surface = QImage(size(), QImage::Format_RGB32);
    // A zero-sized window gives a null image, which is left unfilled.
    if (!m_surface.isNull())
        m_surface.fill(toQRgb(m_windowColour));
    m_canvas.setSurface(&m_surface);
}

TCanvas &NextPieceBox::canvas()
{
    // Syncing first keeps drawing on a surface of the current size.
    syncSurface();
    return m_canvas;
}

void NextPieceBox::paintEvent(QPaintEvent *event)
{
    syncSurface();
    QPainter painter(this);
    // Only the exposed rectangle is copied from the surface.
    painter.drawImage(event->rect(), m_surface, event->rect());
}

void NextPieceBox::hideEvent(QHideEvent *event)
{
    // The window keeps no picture of its own: shown again, it is empty until the next draw.
    if (!m_surface.isNull())
        m_surface.fill(toQRgb(m_windowColour));
    QWidget::hideEvent(event);
}
