// SPDX-License-Identifier: GPL-3.0-or-later
// The playfield's own next-piece window: a small tool window with a persistent surface that
// SHOW_NEXT draws on. Closing it only hides it, and what was drawn goes with it.
#pragma once

#include "widgets/canvas.h"

#include <QImage>
#include <QWidget>

class NextPieceBox : public QWidget
{
    Q_OBJECT

public:
    NextPieceBox(QWidget *owner, TColor windowColour);

    TCanvas &canvas();

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void syncSurface();

    TColor m_windowColour;
    QImage m_surface;
    TCanvas m_canvas;
};
