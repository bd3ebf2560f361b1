// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing surface with the classic raster conventions the playfield was designed for:
// a one-pixel pen, rectangles that cover left..right-1 by top..bottom-1, lines that leave out
// their end point, no antialiasing. Everything is clipped to the image; every change reports
// the rectangle it touched so that the owning widget can schedule an update of just that area.
#pragma once

#include "widgets/tcolor_qt.h"

#include <QImage>
#include <QRect>
#include <functional>

class TCanvas
{
public:
    using DirtyHandler = std::function<void(const QRect &)>;

    explicit TCanvas(QImage *surface = nullptr);

    void setSurface(QImage *surface) { m_surface = surface; }
    QImage *surface() const { return m_surface; }
    void setDirtyHandler(DirtyHandler handler) { m_dirty = std::move(handler); }

    // Between beginBatch and endBatch (nested as needed) the areas touched are gathered and
    // reported once, as their bounding rectangle, when the outermost batch ends.
    void beginBatch() { ++m_batch; }
    void endBatch();

    TColor penColour() const { return m_pen; }
    TColor brushColour() const { return m_brush; }
    void setPenColour(TColor c) { m_pen = c; }
    void setBrushColour(TColor c) { m_brush = c; }

    // Outline in the pen, inside filled with the brush; pixels left..right-1, top..bottom-1.
    void Rectangle(long long left, long long top, long long right, long long bottom);
    // Ellipse inscribed in the same box as Rectangle would cover.
    void Ellipse(long long left, long long top, long long right, long long bottom);
    void MoveTo(long long x, long long y);
    // Draws from the current point up to, not including, (x, y), which becomes the current point.
    void LineTo(long long x, long long y);

private:
    void span(long long y, long long x0, long long x1, TColor c); // x0..x1 inclusive
    void pixel(long long x, long long y, TColor c);
    void touched(long long left, long long top, long long right, long long bottom);

    QImage *m_surface = nullptr;
    DirtyHandler m_dirty;
    TColor m_pen = clBlack;
    TColor m_brush = clWhite;
    long long m_x = 0;
    long long m_y = 0;
    int m_batch = 0;
    QRect m_batched;
};

// Gathers the drawing of one scope into a single report of the area touched.
class CanvasBatch
{
public:
    explicit CanvasBatch(TCanvas &canvas) : m_canvas(canvas) { m_canvas.beginBatch(); }
    ~CanvasBatch() { m_canvas.endBatch(); }
    CanvasBatch(const CanvasBatch &) = delete;
    CanvasBatch &operator=(const CanvasBatch &) = delete;

private:
    TCanvas &m_canvas;
};
