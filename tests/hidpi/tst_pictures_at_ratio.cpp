// SPDX-License-Identifier: GPL-3.0-or-later
// The game's pictures on screens of 1, 1.5 and 2 screen pixels to a window pixel
// (tests/hidpi/screens.json): at 1 exactly as the 1x files draw them, at 2 from the sharper
// files (finer than the 1x grab enlarged pixel by pixel wherever an edge is not straight), at 1.5
// scaled down from those, and each picture follows its window to a screen of another ratio.
#include "main_form_fixture.h"
#include "scores/new_score_form.h"
#include "shell/about_form.h"
#include "test_registry.h"
#include "widgets/image.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWindow>

namespace {
QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// Shows a top-level widget on the screen of that name and waits until it is painted there.
bool showOn(QWidget &window, const QString &name)
{
    QScreen *screen = screenNamed(name);
    if (!screen)
        return false;
    window.setScreen(screen);
    window.move(screen->availableGeometry().topLeft() + QPoint(40, 40));
    window.show();
    return QTest::qWaitForWindowExposed(&window) && QTest::qWaitFor([&] {
        return window.devicePixelRatioF() == screen->devicePixelRatio();
    });
}

// Pixels in which two images of one size differ.
int differing(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column)
            count += x.pixel(column, row) != y.pixel(column, row);
    return count;
}

QImage grabbed(QWidget *widget)
{
    QImage image = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1);
    return image;
}

// The 1x grab enlarged to the 2x grab's pixels, each pixel a 2 x 2 block.
QImage doubled(const QImage &image)
{
    return image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
} // namespace

class PicturesAtRatioTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(screenNamed("Sharp") && screenNamed("Between"),
            "run with QT_QPA_PLATFORM=offscreen:configfile=tests/hidpi/screens.json");
    }

    // The pictures of the main window: both signs and a next-piece picture of each size, with
    // how many of their pixels must at least be finer at 2x than the 1x picture doubled.
    void windowPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("resource");
        QTest::addColumn<int>("finer");
        // The size whose item is chosen first: a size's pictures are read once it is in use.
        QTest::addColumn<QString>("sizeItem");
        QTest::newRow("Game Over") << "OverImage"
                                   << ":/pictures/over.png" << 200 << QString();
        QTest::newRow("Paused") << "PauseImage"
                                << ":/pictures/pause.png" << 150 << QString();
        // Only the bevels' corners are not straight edges in a piece.
        QTest::newRow("piece, Small") << "PImage7"
                                      << ":/pieces/piece7_20.png" << 4 << "MMNormalItem";
        QTest::newRow("piece, Normal") << "PImage7b"
                                       << ":/pieces/piece7_25.png" << 4 << "MMLargeItem";
        QTest::newRow("piece, Large") << "PImage7x"
                                      << ":/pieces/piece7_40.png" << 4 << "MMXLargeItem";
    }

    void windowPictures()
    {
        QFETCH(QString, name);
        QFETCH(QString, resource);
        QFETCH(int, finer);
        QFETCH(QString, sizeItem);

        MainFormFixture f;
        QVERIFY(showOn(*f.form, "Desk"));
        if (!sizeItem.isEmpty()) {
            auto *item = f.form->findChild<QAction *>(sizeItem);
            QVERIFY(item);
            item->trigger();
        }
        auto *plain = f.form->findChild<TImage *>(name);
        QVERIFY(plain);
        const QImage one = grabbed(plain);
        // At 1x the picture is drawn as its 1x file always was.
        QWidget ground;
        QPalette black = ground.palette();
        black.setColor(QPalette::Window, Qt::black);
        ground.setPalette(black);
        ground.setAutoFillBackground(true);
        auto *reference = new TImage(&ground);
        reference->setPicture(QImage(resource));
        reference->resize(plain->size());
        QCOMPARE(one, grabbed(reference));

        // One window at a time: the game runs once per settings folder.
        const QSize size = plain->size();
        QVERIFY(showOn(*f.form, "Sharp"));
        QCOMPARE(plain->size(), size);
        const QImage two = grabbed(plain);
        QCOMPARE(two.size(), one.size() * 2);
        const int finerPixels = differing(two, doubled(one));
        QVERIFY2(finerPixels >= finer,
            qPrintable(QStringLiteral("only %1 pixels finer than doubled").arg(finerPixels)));

        // Between the two, the sharper picture scaled down: nearer to it than to the 1x one
        // scaled up.
        QVERIFY(showOn(*f.form, "Between"));
        const QImage half = grabbed(plain);
        const QSize pixels = half.size();
        QCOMPARE(pixels, (QSizeF(one.size()) * 1.5).toSize());
        const QImage down = two.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage up = one.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY(differing(half, down) < differing(half, up));
    }

    // A picture made at 1x only still shows on a sharper screen, enlarged; a missing one is none.
    void onlyAt1x()
    {
        for (qreal ratio : {1.0, 1.5, 2.0}) {
            const QPixmap picture = ScreenPicture(":/icons/tray_16.png", ratio);
            QCOMPARE(picture.size(), QSize(16, 16));
            QCOMPARE(picture.devicePixelRatio(), 1.0);
            QVERIFY(ScreenPicture(":/pictures/none.png", ratio).isNull());
        }
    }

    // A window moved to a screen of another ratio takes that screen's pictures, and back.
    void followsTheScreen()
    {
        MainFormFixture f;
        QVERIFY(showOn(*f.form, "Desk"));
        TImage *sign = f.form->OverImage;
        const QImage one = grabbed(sign);
        QVERIFY(showOn(*f.form, "Sharp"));
        const QImage two = grabbed(sign);
        QCOMPARE(two.size(), one.size() * 2);
        QVERIFY(differing(two, doubled(one)) > 0);
        QVERIFY(showOn(*f.form, "Desk"));
        QCOMPARE(grabbed(sign), one);
    }

    // The dialogs' backgrounds and the About picture: the 1x file itself at 1x, the sharper one
    // at 2x, made the screen's pixels at 1.5; after a move, the new screen's.
    void dialogPictures_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("About") << "About";
        QTest::newRow("name") << "name";
    }

    void dialogPictures()
    {
        QFETCH(QString, dialog);
        MainFormFixture f;
        QVERIFY(showOn(*f.form, "Desk"));
        std::unique_ptr<QDialog> box;
        QString resource;
        if (dialog == "About") {
            box = std::make_unique<TAboutForm>(f.form.get(), QStringLiteral("http://example.org/"));
            resource = ":/pictures/about.png";
        } else {
            box = std::make_unique<TNewScoreForm>(nullptr, false);
            resource = ":/pictures/newscore.png";
        }
        auto *label = box->findChild<QLabel *>("Image1");
        QVERIFY(label);
        const QImage file(resource);
        const QImage sharperFile(QString(resource).replace(".png", "@2x.png"));
        QCOMPARE(sharperFile.size(), file.size() * 2);

        QVERIFY(showOn(*box, "Desk"));
        QCOMPARE(label->pixmap().devicePixelRatio(), 1.0);
        QCOMPARE(label->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
            file.convertToFormat(QImage::Format_RGB32));

        QVERIFY(showOn(*box, "Sharp"));
        QTRY_COMPARE(label->pixmap().devicePixelRatio(), 2.0);
        QCOMPARE(label->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
            sharperFile.convertToFormat(QImage::Format_RGB32));
        const QImage two = grabbed(label);
        QCOMPARE(two.size(), file.size() * 2);
        QVERIFY(differing(two, doubled(file)) > 1000);

        QVERIFY(showOn(*box, "Between"));
        QTRY_COMPARE(label->pixmap().devicePixelRatio(), 1.5);
        QCOMPARE(label->pixmap().size(), (QSizeF(file.size()) * 1.5).toSize());

        QVERIFY(showOn(*box, "Desk"));
        QTRY_COMPARE(label->pixmap().devicePixelRatio(), 1.0);
        QCOMPARE(label->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
            file.convertToFormat(QImage::Format_RGB32));
    }
};

STAKKO_TEST(PicturesAtRatioTest)
#include "tst_pictures_at_ratio.moc"
