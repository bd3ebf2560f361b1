// SPDX-License-Identifier: GPL-3.0-or-later
// The banded gradient panel: its bands as painted pixels, at every size it is given.
#include "test_registry.h"
#include "widgets/es_gradient.h"

#include <QTest>

namespace {
QImage grabbed(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The bands as the panel paints them: band i covers i * length / bands up to the next one's
// start, in bandColour(i).
QImage expectedBands(const TEsGradient &panel)
{
    QImage image(panel.size(), QImage::Format_RGB32);
    const int length = panel.width();
    for (int x = 0; x < length; ++x) {
        int band = 0;
        while ((band + 1) * length / panel.bands() <= x)
            ++band;
        for (int y = 0; y < panel.height(); ++y)
            image.setPixel(x, y, panel.bandColour(band).rgb());
    }
    return image;
}
} // namespace

class EsGradientTest : public QObject
{
    Q_OBJECT

private slots:
    // Each size shows its own bands, the same after switching sizes back and forth as at first,
    // and a new gradient is shown at once at a size already drawn.
    void bandsAtEachSize()
    {
        TEsGradient panel;
        panel.setGradient(
            TEsGradient::Direction::Horizontal, QColor(128, 128, 128), Qt::black, 128);
        const QList<QSize> sizes {{40, 812}, {27, 412}, {33, 512}, {40, 812}, {27, 412}};
        QList<QImage> first;
        for (const QSize &size : sizes) {
            panel.resize(size);
            const QImage image = grabbed(panel);
            QCOMPARE(image, expectedBands(panel));
            first << image;
        }
        QCOMPARE(first[3], first[0]);
        QCOMPARE(first[4], first[1]);
        panel.setGradient(
            TEsGradient::Direction::Horizontal, Qt::black, QColor(128, 128, 128), 128);
        QCOMPARE(grabbed(panel), expectedBands(panel));
        QVERIFY(grabbed(panel) != first[4]);
    }
};

STAKKO_TEST(EsGradientTest)
#include "tst_es_gradient.moc"
