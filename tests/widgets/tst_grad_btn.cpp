// SPDX-License-Identifier: GPL-3.0-or-later
// The gradient button: its look as painted pixels, and what presses it.
#include "widgets/grad_btn.h"
#include "test_registry.h"

#include <QDialog>
#include <QSignalSpy>
#include <QTest>

namespace {
int grey(const QImage &image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) ? qRed(p) : -1;
}
} // namespace

class GradBtnTest : public QObject
{
    Q_OBJECT

private slots:
    // The dialogs' settings are the button's own: 75 x 23, Tahoma bold 13 px, a tab stop.
    void defaults()
    {
        TGradBtn button(QStringLiteral("OK"));
        QCOMPARE(button.size(), QSize(75, 23));
        QCOMPARE(button.font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(button.font().pixelSize(), 13);
        QVERIFY(button.font().bold());
        QVERIFY(button.focusPolicy() & Qt::TabFocus);
        QCOMPARE(button.BeginColor, rgbColour(176, 176, 176));
        QCOMPARE(button.EndColor, rgbColour(128, 128, 128));
        QCOMPARE(button.BtnHiliteClr, rgbColour(192, 192, 192));
        QCOMPARE(button.BtnShadowClr, rgbColour(128, 128, 128));
        QCOMPARE(button.TxtHiliteClr, rgbColour(176, 176, 176));
        QCOMPARE(button.TxtShadowClr, rgbColour(128, 128, 128));
        QCOMPARE(button.GradientStyle, TGradBtn::gsVertical);
    }

    // A vertical gradient from (176,176,176) down to (128,128,128) inside a raised bevel, silver
    // on top and left, gray on the bottom and right; pressed, the bevel turns round. The caption
    // is black (its antialiased Tahoma strokes are black to within rounding).
    void painting_data()
    {
        QTest::addColumn<bool>("down");
        QTest::addColumn<int>("topLeftEdge");
        QTest::addColumn<int>("bottomRightEdge");
        QTest::newRow("up") << false << 192 << 128;
        QTest::newRow("pressed") << true << 128 << 192;
    }
    void painting()
    {
        QFETCH(bool, down);
        QFETCH(int, topLeftEdge);
        QFETCH(int, bottomRightEdge);
        TGradBtn button(QStringLiteral("OK"));
        button.setDown(down);
        const QImage image = button.grab().toImage();
        QCOMPARE(image.size(), QSize(75, 23));
        for (int x = 1; x < 74; x += 8) {
            QCOMPARE(grey(image, x, 0), topLeftEdge);
            QCOMPARE(grey(image, x, 22), bottomRightEdge);
        }
        for (int y = 1; y < 22; y += 4) {
            QCOMPARE(grey(image, 0, y), topLeftEdge);
            QCOMPARE(grey(image, 74, y), bottomRightEdge);
        }
        // Beside the caption the gradient falls from near 176 to near 128.
        int previous = 177;
        for (int y = 1; y < 22; ++y) {
            const int g = grey(image, 3, y);
            QVERIFY2(g <= previous && g >= 128, qPrintable(QString::number(g)));
            previous = g;
        }
        QVERIFY(grey(image, 3, 1) >= 170);
        QVERIFY(grey(image, 3, 21) <= 134);
        bool black = false;
        for (int y = 0; y < 23; ++y) {
            for (int x = 0; x < 75; ++x)
                black = black || (grey(image, x, y) >= 0 && grey(image, x, y) <= 2);
        }
        QVERIFY(black);
    }

    // A click, Space, or Enter when focused presses the button; in a dialog whose default
    // button is another one, Enter goes to that one instead.
    void pressing_data()
    {
        QTest::addColumn<bool>("inDialog");
        QTest::addColumn<bool>("otherDefault");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("pressesThis");
        QTest::addColumn<int>("pressesDefault");
        QTest::newRow("window: Enter") << false << false << int(Qt::Key_Return) << 1 << 0;
        QTest::newRow("window: keypad Enter") << false << false << int(Qt::Key_Enter) << 1 << 0;
        QTest::newRow("window: Space") << false << false << int(Qt::Key_Space) << 1 << 0;
        QTest::newRow("window: other key") << false << false << int(Qt::Key_A) << 0 << 0;
        QTest::newRow("dialog: Enter") << true << false << int(Qt::Key_Return) << 1 << 0;
        QTest::newRow("dialog with default: Enter")
            << true << true << int(Qt::Key_Return) << 0 << 1;
        QTest::newRow("dialog with default: Space") << true << true << int(Qt::Key_Space) << 1 << 0;
    }
    void pressing()
    {
        QFETCH(bool, inDialog);
        QFETCH(bool, otherDefault);
        QFETCH(int, key);
        QFETCH(int, pressesThis);
        QFETCH(int, pressesDefault);
        std::unique_ptr<QWidget> window(inDialog ? new QDialog : new QWidget);
        auto button = new TGradBtn(QStringLiteral("Go"), window.get());
        auto hidden = new QPushButton(QStringLiteral("OK"), window.get());
        hidden->setFocusPolicy(Qt::NoFocus);
        if (otherDefault) {
            button->setAutoDefault(false);
            hidden->setDefault(true);
        }
        QSignalSpy thisClicks(button, &QPushButton::clicked);
        QSignalSpy defaultClicks(hidden, &QPushButton::clicked);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        button->setFocus();
        const Qt::KeyboardModifiers modifiers
            = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(button, Qt::Key(key), modifiers);
        QCOMPARE(thisClicks.count(), pressesThis);
        QCOMPARE(defaultClicks.count(), pressesDefault);
    }

    void mouseClick()
    {
        TGradBtn button(QStringLiteral("Go"));
        QSignalSpy clicks(&button, &QPushButton::clicked);
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
    }
};

STAKKO_TEST(GradBtnTest)
#include "tst_grad_btn.moc"
