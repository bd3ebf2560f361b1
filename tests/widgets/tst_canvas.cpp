// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas's raster conventions: rectangles cover left..right-1, lines leave out their end
// point, everything is clipped to the surface, and batches report the area touched once.
#include "widgets/canvas.h"
#include "test_registry.h"

#include <QTest>
#include <climits>

namespace {
constexpr TColor Pen = clRed, Brush = clBlue;

// The 8 x 6 surface as rows of characters: p pen, b brush, . untouched.
QString picture(const QImage &image)
{
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            const TColor c = fromQRgb(image.pixel(x, y));
            row += c == Pen ? 'p' : c == Brush ? 'b' : '.';
        }
        rows << row;
    }
    return rows.join('/');
}
} // namespace

class CanvasTest : public QObject
{
    Q_OBJECT

private slots:
    void primitives_data()
    {
        QTest::addColumn<int>("shape"); // 0 rectangle, 1 line, 2 ellipse
        QTest::addColumn<QRect>("box"); // left, top, right, bottom as x, y, width, height
        QTest::addColumn<QString>("expected");
        QTest::newRow("rectangle")
            << 0 << QRect(1, 1, 5, 4) << "......../.pppp.../.pbbp.../.pppp.../......../........";
        QTest::newRow("one-pixel rectangle")
            << 0 << QRect(2, 2, 3, 3) << "......../......../..p...../......../......../........";
        QTest::newRow("empty rectangle")
            << 0 << QRect(3, 3, 3, 1) << "......../......../......../......../......../........";
        QTest::newRow("clipped rectangle")
            << 0 << QRect(-2, -2, 5, 4) << "bbbbp.../bbbbp.../bbbbp.../ppppp.../......../........";
        QTest::newRow("horizontal line, no end point")
            << 1 << QRect(1, 2, 5, 2) << "......../......../.pppp.../......../......../........";
        QTest::newRow("vertical line upwards")
            << 1 << QRect(3, 5, 3, 1) << "......../......../...p..../...p..../...p..../...p....";
        QTest::newRow("line off the surface")
            << 1 << QRect(-5, 1, -1, 1) << "......../......../......../......../......../........";
        QTest::newRow("ellipse") << 2 << QRect(0, 0, 8, 6)
                                 << "..pppp../.pbbbbp./pbbbbbbp/pbbbbbbp/.pbbbbp./..pppp..";
    }
    void primitives()
    {
        QFETCH(int, shape);
        QFETCH(QRect, box);
        QFETCH(QString, expected);
        QImage surface(8, 6, QImage::Format_RGB32);
        surface.fill(Qt::black);
        TCanvas canvas(&surface);
        canvas.setPenColour(Pen);
        canvas.setBrushColour(Brush);
        if (shape == 0)
            canvas.Rectangle(box.x(), box.y(), box.width(), box.height());
        else if (shape == 2)
            canvas.Ellipse(box.x(), box.y(), box.width(), box.height());
        else {
            canvas.MoveTo(box.x(), box.y());
            canvas.LineTo(box.width(), box.height());
        }
        QCOMPARE(picture(surface), expected);
    }

    // Far-off coordinates are clipped without touching memory outside the surface.
    void extremeCoordinates()
    {
        QImage surface(8, 6, QImage::Format_RGB32);
        surface.fill(Qt::black);
        TCanvas canvas(&surface);
        canvas.setPenColour(Pen);
        canvas.setBrushColour(Brush);
        canvas.Rectangle(LLONG_MIN / 4, LLONG_MIN / 4, LLONG_MAX / 4, LLONG_MAX / 4);
        QCOMPARE(picture(surface), QString("bbbbbbbb/").repeated(5) + "bbbbbbbb");
        canvas.MoveTo(2, LLONG_MIN / 4);
        canvas.LineTo(2, LLONG_MAX / 4);
        QCOMPARE(fromQRgb(surface.pixel(2, 3)), Pen);
    }

    // Each primitive reports its clipped area (a line's with its end point); a batch reports
    // the union once.
    void dirtyAreas()
    {
        QImage surface(100, 100, QImage::Format_RGB32);
        TCanvas canvas(&surface);
        QList<QRect> reported;
        canvas.setDirtyHandler([&](const QRect &r) { reported << r; });
        canvas.Rectangle(-5, 10, 20, 30);
        QCOMPARE(reported, QList<QRect>({QRect(0, 10, 20, 20)}));
        reported.clear();
        {
            const CanvasBatch batch(canvas);
            canvas.Rectangle(10, 10, 20, 20);
            canvas.MoveTo(40, 40);
            canvas.LineTo(50, 40);
            QVERIFY(reported.isEmpty());
        }
        QCOMPARE(reported, QList<QRect>({QRect(10, 10, 41, 31)}));
    }
};

STAKKO_TEST(CanvasTest)
#include "tst_canvas.moc"
