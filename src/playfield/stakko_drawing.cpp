// SPDX-License-Identifier: GPL-3.0-or-later
// TSTAKKO: drawing the well, single cells in the three block styles, the falling piece and the
// next-piece box. Every draw goes straight to the surface and schedules an update of the area
// it touched; paintEvent only shows the surface.
#include "playfield/T_stakko.h"

#include "playfield/next_piece_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

using namespace Catalogue;

namespace {
// The bevel of a cell: the piece colours have their own; any other colour gets a lighter and a
// darker shade of itself.
Bevel bevelFor(TColor colour)
{
    for (std::size_t k = 0; k < PieceColours.size(); ++k)
        if (PieceColours[k] == colour)
            return PieceBevels[k];
    const QColor c = toQColor(colour);
    return {fromQColor(c.lighter(150)), fromQColor(c.darker(125))};
}
} // namespace

void TSTAKKO::syncSurface()
{
    if (FSurfaceSize != size()) {
        // The control changed size: the platform repaints it at the new size.
        FSurfaceSize = size();
        FSurface = QImage(FSurfaceSize, QImage::Format_RGB32);
        if (!FSurface.isNull())
            FSurface.fill(toQRgb(FBackGroundColor));
        FWellDue = true;
    }
    if (FWellDue)
        drawWell();
}

void TSTAKKO::markDirty(const QRect &rect)
{
    if (!FBatching && !FInPaintEvent)
        update(rect);
}

void TSTAKKO::paintEvent(QPaintEvent *event)
{
    FInPaintEvent = true;
    if (FPaintPending)
        Paint();
    syncSurface();
    FInPaintEvent = false;
    QPainter painter(this);
    painter.drawImage(event->rect(), FSurface, event->rect());
}

void TSTAKKO::Paint()
{
    FPaintPending = false;
    FCellWidth = width() / WellColumns;
    FCellHeight = height() / WellRows;
    // A control not on screen draws its well when it is shown or drawn on: the settings made
    // while the window is built each ask for the whole well, and it is drawn once.
    FWellDue = true;
    if (isVisible())
        syncSurface();
}

void TSTAKKO::drawWell()
{
    const bool outer = !FBatching;
    FBatching = true;
    FWellDue = false;
    FPaintPending = false;
    FCellWidth = width() / WellColumns;
    FCellHeight = height() / WellRows;
    FCanvas.setPenColour(FBackGroundColor);
    FCanvas.setBrushColour(FBackGroundColor);
    FCanvas.Rectangle(0, 0, width(), height());
    for (int c = 0; c < WellColumns; ++c)
        for (int r = 0; r < WellRows; ++r)
            QUADRATO(c, r, FGrid[c][r]);
    if (outer) {
        FBatching = false;
        if (!FInPaintEvent)
            update();
    }
}

void TSTAKKO::QUADRATO(int column, int row, TColor colour)
{
    syncSurface();
    const CanvasBatch oneUpdate(FCanvas);
    FCanvas.setPenColour(FShowBorderColor ? colour : FBackGroundColor);
    FCanvas.setBrushColour(FShowFillColor ? colour : FBackGroundColor);
    const long long x1 = (long long)column * FCellWidth;
    const long long y1 = (long long)row * FCellHeight;
    const long long x2 = x1 + FCellWidth;
    const long long y2 = y1 + FCellHeight;

    if (colour == FBackGroundColor) {
        FCanvas.Rectangle(x1, y1, x2 + 1, y2 + 1);
        return;
    }
    switch (FBlocktype) {
    case btNormal:
        FCanvas.Rectangle(x1, y1, x2, y2);
        break;
    case btRound:
        FCanvas.Ellipse(x1, y1, x2, y2);
        break;
    case btButton: {
        const Bevel bevel = bevelFor(colour);
        FCanvas.setPenColour(FBackGroundColor);
        FCanvas.Rectangle(x1, y1, x2, y2);
        FCanvas.setPenColour(bevel.highlight);
        FCanvas.MoveTo(x1 + 1, y2 - 2);
        FCanvas.LineTo(x1 + 1, y1 + 1);
        FCanvas.LineTo(x2 - 1, y1 + 1);
        FCanvas.setPenColour(bevel.shadow);
        FCanvas.MoveTo(x2 - 1, y1 + 1);
        FCanvas.LineTo(x2 - 1, y2 - 1);
        FCanvas.LineTo(x1, y2 - 1);
        break;
    }
    }
}

void TSTAKKO::DISEGNA_PEZZO(const int column, const int row, const bool show)
{
    for (int i = 0; i < BoxSide; ++i) {
        for (int j = 0; j < BoxSide; ++j) {
            const long long x = (long long)column + i;
            const long long y = (long long)row + j;
            if (x < WellColumns && y < WellRows && filled(FPieceCells[i][j]))
                QUADRATO(int(x), int(y), show ? FPieceCells[i][j] : FBackGroundColor);
        }
    }
}

void TSTAKKO::SHOW_NEXT()
{
    TCanvas &canvas = FPreviewForm->canvas();
    canvas.setPenColour(FBackGroundColor);
    canvas.setBrushColour(FBackGroundColor);
    canvas.Rectangle(0, 0, FPreviewForm->width(), FPreviewForm->height());
    const long long s = FPreviewSize;
    for (int i = 0; i < BoxSide; ++i) {
        for (int j = 0; j < BoxSide; ++j) {
            const TColor cell = FPieceCells[i][j];
            canvas.setPenColour(FShowBorderColor ? cell : FBackGroundColor);
            canvas.setBrushColour(FShowFillColor ? cell : FBackGroundColor);
            if (filled(cell))
                canvas.Rectangle(i * s, j * s, i * s + s, j * s + s);
        }
    }
}
