// SPDX-License-Identifier: GPL-3.0-or-later
// The three window sizes: every place and size each one sets, the switch in each game state,
// the marks of the Size items, the size stored between runs, and the size and place of the
// window on a screen too small for it.
#include "main_form_fixture.h"
#include "scores/settings_store.h"
#include "shell/next_piece_pictures.h"
#include "shell/window_sizes.h"
#include "test_registry.h"
#include "widgets/image.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {
// The values of FSizeMode.
constexpr int Small = 0, Normal = 1, Large = 2;

// The Size items by the value each one gives FSizeMode.
QAction *sizeItem(const TMainForm &form, int mode)
{
    return std::array {form.MMNormalItem, form.MMLargeItem, form.MMXLargeItem}[mode];
}

// The marks of "&Small", "&Normal" and "&Large", as a string of three 0/1.
QString sizeMarks(const TMainForm &form)
{
    QString marks;
    for (int mode = 0; mode < 3; ++mode)
        marks += sizeItem(form, mode)->isChecked() ? u'1' : u'0';
    return marks;
}

// The pictures that are not hidden, by object name.
QStringList shownPictures(const TMainForm &form)
{
    QStringList names;
    for (const auto *set : {&form.PImage, &form.PImageb, &form.PImagex})
        for (const TImage *picture : *set)
            if (!picture->isHidden())
                names << picture->objectName();
    return names;
}

// Which of "&Small", "&Normal" and "&Large" are enabled, as a string of three 0/1.
QString sizesEnabled(const TMainForm &form)
{
    QString enabled;
    for (int mode = 0; mode < 3; ++mode)
        enabled += sizeItem(form, mode)->isEnabled() ? u'1' : u'0';
    return enabled;
}

// The desk's screen (tests/shell/screens.json): every size fits it.
QScreen *deskScreen()
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String("Desk"))
            return screen;
    return nullptr;
}

// Whether the window's frame is centred on its screen, to the pixel that halving an odd size
// leaves, or within `slack` pixels more.
bool centredOnScreen(const QWidget &window, int slack = 0)
{
    const QPoint offset
        = window.frameGeometry().center() - window.screen()->availableGeometry().center();
    return qAbs(offset.x()) <= 1 + slack && qAbs(offset.y()) <= 1 + slack;
}
// The laptop's screen beside the desk's (tests/shell/screens.json): too low for the Large window.
QScreen *laptopScreen()
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String("Laptop"))
            return screen;
    return nullptr;
}

// Puts the window, not yet shown, on `screen`.
void placeOn(QWidget &window, QScreen *screen)
{
    window.setScreen(screen);
    window.move(screen->availableGeometry().topLeft());
}

// Whether the whole frame of the window lies in the usable area of its screen.
bool insideScreen(const QWidget &window)
{
    return window.screen()->availableGeometry().contains(window.frameGeometry());
}

// The size stored as "Large" once the window is gone.
int sizeInStore()
{
    GameSettings settings;
    HighScoreTable table;
    LoadSettingsAndScores(settings, table);
    return settings.Large;
}

// When the window is first shown its frame's margins are not known yet, so its centring can be
// off by half of them.
constexpr int firstShowSlack = 2;

// The picture names of a kind (0..6) in a size.
QString pictureName(int mode, int kind)
{
    return QStringLiteral("PImage%1").arg(kind + 1) + QStringList {"", "b", "x"}[mode];
}

// Fills the bottom row of the well but for its last column, so that a grab shows cells.
void layBottomRow(TSTAKKO &well)
{
    for (int c = 0; c < 9; ++c)
        well.P(c, 19, COLORI[1]);
    well.Paint();
}

// True when the well's grab shows the bottom row's cells at `cell` pixels: each cell's face
// colour fills its inside, and the last column stays empty.
bool bottomRowDrawnAt(TSTAKKO &well, int cell)
{
    const QImage image = well.grab().toImage();
    if (image.size() != QSize(10 * cell, 20 * cell))
        return false;
    const QRgb face = toQRgb(COLORI[1]);
    const QRgb empty = toQRgb(well.BackGroundColor());
    const int y = 19 * cell + cell / 2;
    for (int c = 0; c < 9; ++c)
        if (image.pixel(c * cell + cell / 2, y) != face)
            return false;
    return image.pixel(9 * cell + cell / 2, y) == empty;
}
// True when the well's grab shows each cell of the falling piece in its colour at `cell` pixels.
bool fallingPieceDrawnAt(TSTAKKO &well, int cell)
{
    const QImage image = well.grab().toImage();
    if (image.size() != QSize(10 * cell, 20 * cell))
        return false;
    int cells = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const TColor colour = well.PieceCellAt(i, j);
            const int c = well.PieceX() + i, r = well.PieceY() + j;
            if (colour == well.BackGroundColor() || c < 0 || r < 0 || c >= 10 || r >= 20)
                continue;
            if (image.pixel(c * cell + cell / 2, r * cell + cell / 2) != toQRgb(colour))
                return false;
            ++cells;
        }
    return cells > 0;
}
} // namespace

class SizesTest : public QObject
{
    Q_OBJECT

private slots:
    // Every place and size that a size sets, in each of the three sizes, after a switch from
    // another size.
    void layout_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        struct Size
        {
            const char *tag;
            QSize client;
            int cell;
            QSize frame;
            int scoreT, levelT, linesT, hsT, value;
            QPoint next, pause, over;
        };
        const Size sizes[] = {
            {"Small", {336, 412}, 20, {204, 397}, 277, 280, 281, 245, 233, {269, 232}, {243, 364},
                {252, 352}},
            {"Normal", {386, 512}, 25, {254, 497}, 327, 330, 331, 295, 283, {319, 322}, {293, 464},
                {302, 452}},
            {"Large", {589, 812}, 40, {404, 797}, 529, 532, 533, 497, 485, {495, 517}, {466, 764},
                {476, 752}},
        };
        for (int mode = 0; mode < 3; ++mode) {
            const Size &s = sizes[mode];
            auto row = [&](const char *name, const QRect &geometry) {
                QTest::addRow("%s %s", s.tag, name) << mode << QString(name) << geometry;
            };
            row("STAKKO", {30, 0, 10 * s.cell, 20 * s.cell});
            row("StakkoShape", {QPoint(28, 5), s.frame});
            row("EsGradientLeft", {0, 0, 28, s.client.height()});
            row("EsGradientRight", {s.client.width() - 28, 0, 28, s.client.height()});
            row("ScoreTLabel", {s.scoreT, 8, 37, 16});
            row("LevelTLabel", {s.levelT, 64, 34, 16});
            row("LinesTLabel", {s.linesT, 120, 33, 16});
            row("HSTLabel", {s.hsT, 176, 69, 16});
            row("ScoreLabel", {s.value, 32, 81, 16});
            row("LevelLabel", {s.value, 88, 81, 16});
            row("LinesLabel", {s.value, 144, 81, 16});
            row("HSLabel", {s.value, 200, 81, 16});
            row("NextLabel", {s.next, QSize(29, 16)});
            row("PauseImage", {s.pause, QSize(86, 18)});
            row("OverImage", {s.over, QSize(67, 42)});
        }
    }
    void layout()
    {
        QFETCH(int, mode);
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        MainFormFixture f;
        QVERIFY(f.showActive());
        // From another size: Large from Small, the others from Large.
        if (mode == Large)
            f.form->MMNormalItem->trigger();
        sizeItem(*f.form, mode)->trigger();
        auto *widget = f.form->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        QCOMPARE(widget->geometry(), geometry);
    }

    // A size sets FSizeMode, the cell size, the set of next-piece pictures in use and the marks;
    // the window takes the new client area under its menu bar and is centred on its screen.
    void sizeState_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("marks");
        QTest::newRow("Small") << 0 << QSize(336, 412) << 20 << "100";
        QTest::newRow("Normal") << 1 << QSize(386, 512) << 25 << "010";
        QTest::newRow("Large") << 2 << QSize(589, 812) << 40 << "001";
    }
    void sizeState()
    {
        QFETCH(int, mode);
        QFETCH(QSize, client);
        QFETCH(int, cell);
        QFETCH(QString, marks);
        MainFormFixture f;
        QVERIFY(f.showActive());
        if (mode == Large)
            f.form->MMNormalItem->trigger();
        f.form->move(3, 4);
        sizeItem(*f.form, mode)->trigger();
        QCOMPARE(f.form->FSizeMode, mode);
        QCOMPARE(f.form->STAKKO->SquareDimension(), cell);
        QCOMPARE(sizeMarks(*f.form), marks);
        const auto sets = std::array {f.form->PImage, f.form->PImageb, f.form->PImagex};
        QCOMPARE(f.form->FPreviewImages, sets[mode]);
        QCOMPARE(f.form->ClientArea->size(), client);
        QCOMPARE(f.form->size(), QSize(client.width(), client.height() + f.form->ClientArea->y()));
        QVERIFY(centredOnScreen(*f.form));
    }

    // The marks after each series of choices: only the handlers set them, so choosing the
    // current size again leaves them as they were.
    void marks_data()
    {
        QTest::addColumn<QString>("choices");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<int>("mode");
        QTest::newRow("none") << ""
                              << "001" << 2;
        QTest::newRow("Large again") << "L"
                                     << "001" << 2;
        QTest::newRow("Small") << "S"
                               << "100" << 0;
        QTest::newRow("Small twice") << "SS"
                                     << "100" << 0;
        QTest::newRow("Small, Normal") << "SN"
                                       << "010" << 1;
        QTest::newRow("Normal twice") << "NN"
                                      << "010" << 1;
        QTest::newRow("Small, Normal, Large") << "SNL"
                                              << "001" << 2;
        QTest::newRow("Normal, Large, Large") << "NLL"
                                              << "001" << 2;
    }
    void marks()
    {
        QFETCH(QString, choices);
        QFETCH(QString, marks);
        QFETCH(int, mode);
        MainFormFixture f;
        for (QChar choice : choices)
            sizeItem(*f.form, QStringLiteral("SNL").indexOf(choice))->trigger();
        QCOMPARE(sizeMarks(*f.form), marks);
        QCOMPARE(f.form->FSizeMode, mode);
    }

    // Choosing the size in use changes nothing at all: the window is neither resized nor moved.
    void currentSizeChangesNothing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("Small") << 0;
        QTest::newRow("Large") << 2;
    }
    void currentSizeChangesNothing()
    {
        QFETCH(int, mode);
        MainFormFixture f;
        QVERIFY(f.showActive());
        if (mode != Large)
            sizeItem(*f.form, mode)->trigger();
        f.form->MMNewItemClick();
        f.form->move(7, 9);
        const QRect before = f.form->geometry();
        const QStringList pictures = shownPictures(*f.form);
        const QString marks = sizeMarks(*f.form);
        sizeItem(*f.form, mode)->trigger();
        QCOMPARE(f.form->geometry(), before);
        QCOMPARE(shownPictures(*f.form), pictures);
        QCOMPARE(sizeMarks(*f.form), marks);
        QCOMPARE(f.form->FSizeMode, mode);
    }

    // Small in the middle of a game started in Large: the timer goes on untouched, the well
    // shows its cells at 20 pixels and the falling piece at once and again at its next step, and
    // the picture of the same kind shows in the Small set.
    void switchInAGame()
    {
        MainFormFixture f;
        QVERIFY(f.showActive());
        f.form->MM5Click();
        f.form->MMNewItemClick();
        layBottomRow(*f.form->STAKKO);
        QVERIFY(bottomRowDrawnAt(*f.form->STAKKO, 40));
        const int kind = f.form->FPreviewShown;
        QCOMPARE(shownPictures(*f.form), QStringList {pictureName(Large, kind)});
        QTimer *timer = f.form->Timer1;
        const int interval = timer->interval();
        const int timerId = timer->timerId();

        f.form->MMNormalItem->trigger();
        QCOMPARE(f.form->FGameOver, GameRunning);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), interval);
        QCOMPARE(timer->timerId(), timerId);
        QVERIFY(bottomRowDrawnAt(*f.form->STAKKO, 20));
        QVERIFY(fallingPieceDrawnAt(*f.form->STAKKO, 20));
        QCOMPARE(shownPictures(*f.form), QStringList {pictureName(Small, kind)});
        QCOMPARE(f.form->FPreviewShown, kind);

        // The next step draws the falling piece at the new size, above the bottom row.
        f.form->Timer1Timer();
        const QImage image = f.form->STAKKO->grab().toImage();
        int pieceCells = 0;
        for (int r = 0; r < 19; ++r)
            for (int c = 0; c < 10; ++c)
                pieceCells += image.pixel(c * 20 + 10, r * 20 + 10)
                    != toQRgb(f.form->STAKKO->BackGroundColor());
        QVERIFY(pieceCells > 0);
    }

    // While paused the game stays paused, its sign at the new place, the picture in the new set,
    // and the falling piece drawn in the new size without waiting for play to go on.
    void switchWhilePaused()
    {
        MainFormFixture f;
        f.form->MMNewItemClick();
        f.form->Timer1Timer();
        f.form->MMPauseItemClick();
        const int kind = f.form->FPreviewShown;
        f.form->MMLargeItem->trigger();
        QCOMPARE(f.form->FGameOver, GamePaused);
        QVERIFY(!f.form->Timer1->isActive());
        QVERIFY(!f.form->PauseImage->isHidden());
        QCOMPARE(f.form->PauseImage->pos(), QPoint(293, 464));
        QCOMPARE(shownPictures(*f.form), QStringList {pictureName(Normal, kind)});
        QVERIFY(fallingPieceDrawnAt(*f.form->STAKKO, 25));
        f.form->MMNormalItem->trigger();
        QVERIFY(fallingPieceDrawnAt(*f.form->STAKKO, 20));
    }

    // After game over the picture still on show goes, and none shows in the new size.
    void switchAfterGameOver()
    {
        MainFormFixture f;
        f.form->MMNewItemClick();
        f.prepareGameOver();
        f.form->Timer1Timer();
        QCOMPARE(f.form->FGameOver, GameStopped);
        QCOMPARE(shownPictures(*f.form).size(), 1);
        f.form->MMNormalItem->trigger();
        QVERIFY(shownPictures(*f.form).isEmpty());
        QVERIFY(!f.form->OverImage->isHidden());
        QCOMPARE(f.form->OverImage->pos(), QPoint(252, 352));
    }

    // A size's next-piece pictures are decoded when the size is first in use, and then show the
    // pixels of their picture files; until then they stand empty at their pictures' size.
    void picturesDecodedWhenFirstInUse()
    {
        MainFormFixture f;
        const auto loaded = [&f](int kind, SizeMode size) {
            TImage image(f.form->ClientArea);
            image.setPicture(QImage(QStringLiteral(":/pieces/piece%1_%2.png")
                                        .arg(kind + 1)
                                        .arg(SizeLayouts[size].cell)));
            return image.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        };
        const auto empty = [&f](QSize size) {
            TImage image(f.form->ClientArea);
            image.resize(size);
            return image.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        };
        QCOMPARE(f.form->FSizeMode, Large);
        for (int k = 0; k < Catalogue::KindsInPlay; ++k) {
            QCOMPARE(f.form->PImagex[k]->grab().toImage().convertToFormat(QImage::Format_ARGB32),
                loaded(k, LargeSize));
            QCOMPARE(f.form->PImage[k]->size(), loaded(k, SmallSize).size());
            QCOMPARE(f.form->PImage[k]->grab().toImage().convertToFormat(QImage::Format_ARGB32),
                empty(f.form->PImage[k]->size()));
            QVERIFY(f.form->PImage[k]->grab().toImage().convertToFormat(QImage::Format_ARGB32)
                != loaded(k, SmallSize));
        }
        f.form->MMNormalItem->trigger();
        for (int k = 0; k < Catalogue::KindsInPlay; ++k) {
            QCOMPARE(f.form->PImage[k]->grab().toImage().convertToFormat(QImage::Format_ARGB32),
                loaded(k, SmallSize));
            QCOMPARE(f.form->PImageb[k]->grab().toImage().convertToFormat(QImage::Format_ARGB32),
                empty(f.form->PImageb[k]->size()));
        }
    }

    // With the preview off, or turned back on and no lock since, the new size shows no picture.
    void switchWithoutPicture_data()
    {
        QTest::addColumn<bool>("backOn");
        QTest::newRow("preview off") << false;
        QTest::newRow("preview turned back on") << true;
    }
    void switchWithoutPicture()
    {
        QFETCH(bool, backOn);
        MainFormFixture f;
        f.form->MMNewItemClick();
        f.form->MMPreviewItemClick();
        if (backOn)
            f.form->MMPreviewItemClick();
        QVERIFY(shownPictures(*f.form).isEmpty());
        f.form->MMNormalItem->trigger();
        QVERIFY(shownPictures(*f.form).isEmpty());
        f.form->MMXLargeItem->trigger();
        QVERIFY(shownPictures(*f.form).isEmpty());
    }

    // The size is stored as "Large": 0 and 1 open in that size, centred when shown; any other
    // value (7) opens the Large layout with "&Large" checked and is stored again unchanged.
    void storedSize_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("marks");
        QTest::newRow("0") << 0 << QSize(336, 412) << 20 << "100";
        QTest::newRow("1") << 1 << QSize(386, 512) << 25 << "010";
        QTest::newRow("2") << 2 << QSize(589, 812) << 40 << "001";
        QTest::newRow("7") << 7 << QSize(589, 812) << 40 << "001";
    }
    void storedSize()
    {
        QFETCH(int, stored);
        QFETCH(QSize, client);
        QFETCH(int, cell);
        QFETCH(QString, marks);
        MainFormFixture f;
        f.form->FSizeMode = stored;
        f.form.reset();
        f.form = std::make_unique<TMainForm>();
        QCOMPARE(f.form->FSizeMode, stored);
        QCOMPARE(f.form->ClientArea->size(), client);
        QCOMPARE(f.form->STAKKO->SquareDimension(), cell);
        QCOMPARE(sizeMarks(*f.form), marks);
        QVERIFY(f.showActive());
        QVERIFY(centredOnScreen(*f.form, firstShowSlack));
        f.form.reset();
        f.form = std::make_unique<TMainForm>();
        QCOMPARE(f.form->FSizeMode, stored);
    }

    // With 7 stored, "&Large" runs every step: the value becomes 2 and the window is centred
    // again, in the layout it already had.
    void largeChosenOverAnOddStoredValue()
    {
        MainFormFixture f;
        f.form->FSizeMode = 7;
        f.form.reset();
        f.form = std::make_unique<TMainForm>();
        QVERIFY(f.showActive());
        f.form->move(5, 6);
        f.form->MMXLargeItem->trigger();
        QCOMPARE(f.form->FSizeMode, 2);
        QCOMPARE(sizeMarks(*f.form), QString("001"));
        QCOMPARE(f.form->ClientArea->size(), QSize(589, 812));
        QVERIFY(f.form->pos() != QPoint(5, 6));
    }

    // The largest size whose window, with its menu bar and frame, fits the usable area; Small
    // when none does; never larger than the size wanted.
    void largestFittingSize_data()
    {
        QTest::addColumn<int>("wanted");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<int>("fitting");
        const QMargins none, openbox(1, 22, 1, 1);
        QTest::newRow("desk") << 2 << QSize(1600, 1170) << openbox << 2;
        QTest::newRow("Large to the pixel") << 2 << QSize(591, 857) << openbox << 2;
        QTest::newRow("a pixel too low for Large") << 2 << QSize(591, 856) << openbox << 1;
        QTest::newRow("a pixel too narrow for Large") << 2 << QSize(590, 857) << openbox << 1;
        QTest::newRow("frame unknown yet") << 2 << QSize(600, 834) << none << 2;
        QTest::newRow("1366 x 768") << 2 << QSize(1366, 768) << openbox << 1;
        QTest::newRow("1280 x 1024 at scale 2") << 2 << QSize(640, 512) << openbox << 0;
        QTest::newRow("1920 x 1080 at scale 1.5, a panel") << 2 << QSize(1280, 690) << openbox << 1;
        QTest::newRow("nothing fits") << 2 << QSize(320, 240) << openbox << 0;
        QTest::newRow("Normal wanted on the desk") << 1 << QSize(1600, 1170) << openbox << 1;
        QTest::newRow("Small wanted") << 0 << QSize(320, 240) << openbox << 0;
    }
    void largestFittingSize()
    {
        QFETCH(int, wanted);
        QFETCH(QSize, available);
        QFETCH(QMargins, frame);
        QFETCH(int, fitting);
        QCOMPARE(int(LargestFittingSize(SizeMode(wanted), available, frame, 22)), fitting);
    }

    // On a screen too low for the size loaded (the first run's Large, a stored Large, or an odd
    // stored value that opens the Large layout) the window opens in the largest size that fits,
    // whole inside the usable area, with its marks; the stored value stays as it was.
    void screenTooSmall_data()
    {
        QTest::addColumn<int>("stored"); // -1: the first run, nothing stored
        QTest::newRow("first run") << -1;
        QTest::newRow("stored Large") << 2;
        QTest::newRow("stored 7") << 7;
    }
    void screenTooSmall()
    {
        QFETCH(int, stored);
        QScreen *laptop = laptopScreen();
        QVERIFY(laptop);
        MainFormFixture f;
        if (stored >= 0) {
            f.form->FSizeMode = stored;
            f.form.reset();
            f.form = std::make_unique<TMainForm>();
        }
        placeOn(*f.form, laptop);
        QVERIFY(f.showActive());
        QCOMPARE(f.form->screen(), laptop);
        QCOMPARE(f.form->FSizeMode, Normal);
        QCOMPARE(f.form->ClientArea->size(), QSize(386, 512));
        QCOMPARE(sizeMarks(*f.form), QString("010"));
        QCOMPARE(sizesEnabled(*f.form), QString("110"));
        QVERIFY(insideScreen(*f.form));
        f.form.reset();
        QCOMPARE(sizeInStore(), stored >= 0 ? stored : Large);
    }

    // The Size items whose window does not fit the screen are disabled, Small never; choosing a
    // disabled item changes nothing.
    void itemsEnabled_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("enabled");
        QTest::newRow("desk") << "Desk"
                              << "111";
        QTest::newRow("1366 x 768") << "Laptop"
                                    << "110";
    }
    void itemsEnabled()
    {
        QFETCH(QString, screen);
        QFETCH(QString, enabled);
        MainFormFixture f;
        placeOn(*f.form, screen == "Desk" ? deskScreen() : laptopScreen());
        QVERIFY(f.showActive());
        QCOMPARE(f.form->screen()->name(), screen);
        QCOMPARE(sizesEnabled(*f.form), enabled);
        const int inUse = f.form->FSizeMode;
        for (int mode = 0; mode < 3; ++mode) {
            if (enabled[mode] == u'0') {
                sizeItem(*f.form, mode)->trigger();
                QCOMPARE(f.form->FSizeMode, inUse);
            }
        }
    }

    // The items follow the window to another screen and back; the size on show stays.
    void itemsFollowTheScreen()
    {
        MainFormFixture f;
        placeOn(*f.form, deskScreen());
        QVERIFY(f.showActive());
        QCOMPARE(f.form->FSizeMode, Large);
        QCOMPARE(sizesEnabled(*f.form), QString("111"));
        f.form->windowHandle()->setScreen(laptopScreen());
        QCOMPARE(f.form->screen(), laptopScreen());
        QCOMPARE(sizesEnabled(*f.form), QString("110"));
        QCOMPARE(f.form->FSizeMode, Large);
        QCOMPARE(sizeMarks(*f.form), QString("001"));
        f.form->MMLargeItem->trigger();
        QCOMPARE(f.form->FSizeMode, Normal);
        f.form->windowHandle()->setScreen(deskScreen());
        QCOMPARE(sizesEnabled(*f.form), QString("111"));
        f.form->MMXLargeItem->trigger();
        QCOMPARE(f.form->FSizeMode, Large);
        f.form.reset();
        QCOMPARE(sizeInStore(), Large);
    }

    // A size the player chooses is kept and stored, fitting or not (its item is disabled on a
    // screen too small for it, so here the handler is called); a window too large for its
    // screen is placed with its title bar and left edge on the usable area.
    void chosenSizeKept()
    {
        QScreen *laptop = laptopScreen();
        QVERIFY(laptop);
        MainFormFixture f;
        placeOn(*f.form, laptop);
        QVERIFY(f.showActive());
        QCOMPARE(f.form->FSizeMode, Normal);
        f.form->MMXLargeItemClick();
        QCOMPARE(f.form->FSizeMode, Large);
        QCOMPARE(f.form->ClientArea->size(), QSize(589, 812));
        const QRect available = laptop->availableGeometry();
        QCOMPARE(f.form->frameGeometry().top(), available.top());
        QVERIFY(f.form->frameGeometry().left() >= available.left());
        QVERIFY(qAbs(f.form->frameGeometry().center().x() - available.center().x()) <= 1);

        f.form->MMNormalItem->trigger();
        QCOMPARE(f.form->FSizeMode, Small);
        QVERIFY(insideScreen(*f.form));
        f.form.reset();
        QCOMPARE(sizeInStore(), Small);
    }

    // Normal chosen on the small screen after it opened there in Normal: stored as chosen.
    void fittedSizeChosen()
    {
        MainFormFixture f;
        placeOn(*f.form, laptopScreen());
        QVERIFY(f.showActive());
        QCOMPARE(f.form->FSizeMode, Normal);
        f.form->MMLargeItem->trigger();
        f.form.reset();
        QCOMPARE(sizeInStore(), Normal);
    }
};

namespace {
// A window of the sizes' room's own: it records what the room asks of it.
class FakeSizedWindow : public SizedWindow
{
public:
    QWidget &topLevel() override { return widget; }
    int clientHeight() const override { return 0; }
    std::int32_t &sizeMode() override { return mode; }
    void placeInSize(const SizeLayout &layout) override { placedCells << layout.cell; }
    bool keepsNextPiecePicture() const override { return keepPicture; }
    void runSizeHandler(SizeMode size) override { handlersRun << size; }

    QWidget widget;
    std::int32_t mode = FirstRunSize;
    bool keepPicture = true;
    QList<int> placedCells;
    QList<int> handlersRun;
};
} // namespace

// The room of the sizes on a window of its own: it places the window's components in the size
// chosen, switches the next-piece pictures with it, and leaves the current size as it is.
class WindowSizesTest : public QObject
{
    Q_OBJECT

private slots:
    void choosingASize()
    {
        FakeSizedWindow window;
        NextPiecePictures pictures;
        pictures.build(&window.widget);
        WindowSizes sizes(window, pictures);
        QMenu menu;
        const SizeItemSet items = sizes.buildItems(&menu);
        QCOMPARE(menu.actions().size(), int(AllSizes.size()));
        QVERIFY(items[FirstRunSize]->isChecked());
        sizes.applyStored();
        QVERIFY(window.placedCells.isEmpty());
        pictures.show(3);

        items[SmallSize]->trigger();
        QCOMPARE(window.handlersRun, QList<int> {SmallSize});
        QVERIFY(window.placedCells.isEmpty());
        sizes.chooseFromMenu(SmallSize);
        QCOMPARE(window.mode, SmallSize);
        QCOMPARE(window.placedCells, QList<int> {SizeLayouts[SmallSize].cell});
        QCOMPARE(pictures.inUse(), pictures.set(SmallSize));
        QVERIFY(pictures.onShow());
        QVERIFY(!pictures.set(SmallSize)[3]->isHidden());
        QVERIFY(pictures.set(LargeSize)[3]->isHidden());
        QVERIFY(items[SmallSize]->isChecked());
        QVERIFY(!items[FirstRunSize]->isChecked());

        sizes.chooseFromMenu(SmallSize);
        QCOMPARE(window.placedCells.size(), 1);
        window.keepPicture = false;
        sizes.chooseFromMenu(NormalSize);
        QVERIFY(!pictures.onShow());
        for (SizeMode size : AllSizes)
            for (const TImage *picture : pictures.set(size))
                QVERIFY(picture->isHidden());
    }
};

STAKKO_TEST(SizesTest)
STAKKO_TEST(WindowSizesTest)
#include "tst_sizes.moc"
