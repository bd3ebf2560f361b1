// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel-exact drawing on a QImage, clipped to the image.
#include "widgets/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

TCanvas::TCanvas(QImage *surface) : m_surface(surface) { }

// Fills row y from x0 to x1 inclusive with one colour, clipped to the image; with no surface, or a
// null image, it draws nothing.
void TCanvas::span(long long y, long long x0, long long x1, TColor c)
{
    if (!m_surface || m_surface->isNull())
        return;
    const long long w = m_surface->width();
    const long long h = m_surface->height();
    if (y < 0 || y >= h)
        return;
    // For example x0 = -5 and x1 = 3 on an image 10 wide fill columns 0..3; a range wholly outside
    // leaves x0 > x1 and returns.
    x0 = std::max(x0, 0LL);
    x1 = std::min(x1, w - 1);
    if (x0 > x1)
        return;
    // Each pixel of the row is written as one QRgb.
    auto *line = reinterpret_cast<QRgb *>(m_surface->scanLine(int(y)));
    std::fill(line + x0, line + x1 + 1, toQRgb(c));
}

void TCanvas::pixel(long long x, long long y, TColor c)
{
    span(y, x, x, c);
}

// Takes a half-open box, clips it to the image, and either reports it or merges it into m_batched
// inside a batch; without a handler nothing is gathered either.
void TCanvas::touched(long long left, long long top, long long right, long long bottom)
{
    if (!m_dirty || !m_surface)
        return;
    const long long l = std::max(left, 0LL);
    const long long t = std::max(top, 0LL);
    const long long r = std::min(right, (long long)m_surface->width());
    const long long b = std::min(bottom, (long long)m_surface->height());
    if (l >= r || t >= b)
        return;
    const QRect area(int(l), int(t), int(r - l), int(b - t));
    if (m_batch > 0)
        m_batched |= area;
    else
        m_dirty(area);
}

void TCanvas::endBatch()
{
    // An endBatch with no open batch is ignored; only the outermost one reports, and then it
    // clears the gathered area for the next batch.
    if (m_batch == 0 || --m_batch > 0)
        return;
    if (!m_batched.isNull() && m_dirty)
        m_dirty(m_batched);
    m_batched = QRect();
}

void TCanvas::Rectangle(long long left, long long top, long long right, long long bottom)
{
    // An empty box draws nothing and reports nothing.
    if (right <= left || bottom <= top || !m_surface || m_surface->isNull())
        return;
    const long long w = m_surface->width();
    const long long h = m_surface->height();
    const long long x0 = std::max(left, 0LL), x1 = std::min(right - 1, w - 1);
    const long long y0 = std::max(top, 0LL), y1 = std::min(bottom - 1, h - 1);
    if (x0 <= x1 && y0 <= y1) {
        const QRgb pen = toQRgb(m_pen);
        const QRgb brush = toQRgb(m_brush);
        // Row length in pixels, taken from bytesPerLine, so any padding at row ends is skipped.
        const qsizetype stride = m_surface->bytesPerLine() / qsizetype(sizeof(QRgb));
        QRgb *base
            = reinterpret_cast<QRgb *>(m_surface->bits()); // one detach for the whole rectangle
        for (long long y = y0; y <= y1; ++y) {
            QRgb *line = base + y * stride;
            // This compares against the unclipped top and bottom, so an outline row that lies
            // outside the image is not drawn on the first visible row instead.
            if (y == top || y == bottom - 1) {
                std::fill(line + x0, line + x1 + 1, pen);
                continue;
            }
            // Inside rows: the pen at the two outline columns, the brush between them.
            const long long i0 = std::max(left + 1, x0), i1 = std::min(right - 2, x1);
            if (i0 <= i1)
                std::fill(line + i0, line + i1 + 1, brush);
            // Each side column is drawn only when it is inside the clipped range.
            if (left >= x0)
                line[left] = pen;
            if (right - 1 <= x1)
                line[right - 1] = pen;
        }
    }
    // The unclipped box is passed on, and touched clips it.
    touched(left, top, right, bottom);
}

void TCanvas::Ellipse(long long left, long long top, long long right, long long bottom)
{
    if (right <= left || bottom <= top || !m_surface)
        return;
    // A pixel belongs to the ellipse when its centre lies inside the ellipse inscribed in the box;
    // the outline is every such pixel with a 4-neighbour outside it.
    const double cx = (double(left) + double(right)) / 2.0;
    const double cy = (double(top) + double(bottom)) / 2.0;
    const double rx = (double(right) - double(left)) / 2.0;
    const double ry = (double(bottom) - double(top)) / 2.0;
    // Gives the columns of row y whose pixel centres lie inside the ellipse. For example, the box
    // 0..4 by 0..4 has cx = cy = 2 and rx = ry = 2; row 0 gives dy = -0.75 and dx ≈ 1.32, hence
    // columns ceil(0.18) = 1 to floor(2.82) = 2.
    auto halfWidth = [&](long long y, long long &x0, long long &x1) {
        const double dy = (double(y) + 0.5 - cy) / ry;
        if (y < top || y >= bottom || dy * dy > 1.0)
            return false;
        const double dx = rx * std::sqrt(1.0 - dy * dy);
        x0 = (long long)std::ceil(cx - dx - 0.5);
        x1 = (long long)std::floor(cx + dx - 0.5);
        x0 = std::max(x0, left);
        x1 = std::min(x1, right - 1);
        return x0 <= x1;
    };
    const long long y0 = std::max(top, 0LL);
    const long long y1 = std::min(bottom, (long long)m_surface->height());
    // Rows are clipped here, and columns are clipped in span.
    for (long long y = y0; y < y1; ++y) {
        long long a0, a1;
        if (!halfWidth(y, a0, a1))
            continue;
        long long p0 = 0, p1 = -1, n0 = 0, n1 = -1;
        const bool hasPrev = halfWidth(y - 1, p0, p1);
        const bool hasNext = halfWidth(y + 1, n0, n1);
        // Interior pixels are those whose row neighbours above and below are inside too.
        long long i0 = a0 + 1;
        long long i1 = a1 - 1;
        // The first and last rows of the shape have no neighbour row on one side, so the whole row
        // is outline.
        if (!hasPrev || !hasNext) {
            i0 = 1;
            i1 = 0;
        } else {
            // The interior must also lie within the ranges of the rows above and below; the pixels
            // left over at each end of the row become pen.
            i0 = std::max(i0, std::max(p0, n0));
            i1 = std::min(i1, std::min(p1, n1));
        }
        if (i0 > i1) {
            span(y, a0, a1, m_pen);
        } else {
            span(y, a0, i0 - 1, m_pen);
            span(y, i0, i1, m_brush);
            span(y, i1 + 1, a1, m_pen);
        }
    }
    touched(left, top, right, bottom);
}

void TCanvas::MoveTo(long long x, long long y)
{
    m_x = x;
    m_y = y;
}

// Bresenham's line from the current point. The loop stops before plotting (x, y), so chained
// LineTo calls do not draw a shared corner twice.
void TCanvas::LineTo(long long x, long long y)
{
    const long long x0 = m_x, y0 = m_y;
    const long long dx = std::llabs(x - x0), dy = -std::llabs(y - y0);
    const long long sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
    // A zero-length line moves nothing, draws nothing and reports nothing.
    if (dx == 0 && dy == 0) {
        m_x = x;
        m_y = y;
        return;
    }
    // x - sx is the last pixel drawn: from x 2 to 6, sx = 1 and columns 2..5 are filled.
    if (dy == 0) {
        span(y0, std::min(x0, x - sx), std::max(x0, x - sx), m_pen);
    } else if (dx == 0) {
        const long long h = m_surface ? m_surface->height() : 0;
        // Going down, rows y0..y-1 are drawn; going up from y0 = 5 to y = 1, rows 2..5 are drawn.
        // Both ranges are clipped to the image height.
        const long long lo = std::max(sy > 0 ? y0 : y + 1, 0LL);
        const long long hi = std::min(sy > 0 ? y - 1 : y0, h - 1);
        for (long long py = lo; py <= hi; ++py)
            pixel(x0, py, m_pen);
    } else {
        // dy is negative, so err starts as dx - |dy|, and each step moves in x, in y or in both.
        long long err = dx + dy, px = x0, py = y0;
        while (px != x || py != y) {
            pixel(px, py, m_pen);
            const long long e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                px += sx;
            }
            if (e2 <= dx) {
                err += dx;
                py += sy;
            }
        }
    }
    // The reported box includes the end point even though it was not drawn.
    touched(std::min(x0, x), std::min(y0, y), std::max(x0, x) + 1, std::max(y0, y) + 1);
    m_x = x;
    m_y = y;
}
