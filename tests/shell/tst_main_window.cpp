// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as it opens: the Large layout to the pixel, the menus with their captions,
// shortcuts, kinds and marks, and the state before the first game.
#include "core/stakko_config.h"
#include "main_form_fixture.h"
#include "test_registry.h"
#include "widgets/image.h"
#include "widgets/message_box.h"

#include <QAction>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Every component stands at its place and size in client coordinates.
    void largeLayout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        // StakkoShape extends two pixels past STAKKO on each side, from x 28 to 431 against 30 to
        // 429, and starts 5 pixels lower; the left gradient's 28 pixels end exactly where
        // StakkoShape begins.
        QTest::newRow("StakkoShape") << "StakkoShape" << QRect(28, 5, 404, 797);
        QTest::newRow("STAKKO") << "STAKKO" << QRect(30, 0, 400, 800);
        QTest::newRow("EsGradientLeft") << "EsGradientLeft" << QRect(0, 0, 28, 812);
        // The right gradient ends at 561 + 28 = 589, the client width that window() checks, and
        // both gradients are 812 high, the full client height.
        QTest::newRow("EsGradientRight") << "EsGradientRight" << QRect(561, 0, 28, 812);
        // Every heading and value label ends at x 566 (529 + 37, 485 + 81, 532 + 34, and so on),
        // so the right-aligned texts share one right edge; headings and values alternate 24 and 32
        // pixels apart.
        QTest::newRow("ScoreTLabel") << "ScoreTLabel" << QRect(529, 8, 37, 16);
        QTest::newRow("ScoreLabel") << "ScoreLabel" << QRect(485, 32, 81, 16);
        QTest::newRow("LevelTLabel") << "LevelTLabel" << QRect(532, 64, 34, 16);
        QTest::newRow("LevelLabel") << "LevelLabel" << QRect(485, 88, 81, 16);
        QTest::newRow("LinesTLabel") << "LinesTLabel" << QRect(533, 120, 33, 16);
        QTest::newRow("LinesLabel") << "LinesLabel" << QRect(485, 144, 81, 16);
        QTest::newRow("HSTLabel") << "HSTLabel" << QRect(497, 176, 69, 16);
        QTest::newRow("HSLabel") << "HSLabel" << QRect(485, 200, 81, 16);
        QTest::newRow("NextLabel") << "NextLabel" << QRect(495, 517, 29, 16);
        QTest::newRow("OverImage") << "OverImage" << QRect(476, 752, 67, 42);
        QTest::newRow("PauseImage") << "PauseImage" << QRect(466, 764, 86, 18);
        // The three well pictures are centred near x 285 (264 + 43 / 2, 273 + 23 / 2, 254 + 63 /
        // 2) despite their different widths.
        QTest::newRow("PImage1") << "PImage1" << QRect(264, 272, 43, 43);
        QTest::newRow("PImage4") << "PImage4" << QRect(273, 256, 23, 83);
        QTest::newRow("PImage7") << "PImage7" << QRect(254, 272, 63, 43);
        QTest::newRow("PImage2b") << "PImage2b" << QRect(308, 348, 53, 78);
        QTest::newRow("PImage4b") << "PImage4b" << QRect(320, 335, 28, 103);
        QTest::newRow("PImage6b") << "PImage6b" << QRect(295, 360, 78, 53);
        QTest::newRow("PImage1x") << "PImage1x" << QRect(467, 594, 83, 83);
        QTest::newRow("PImage2x") << "PImage2x" << QRect(488, 554, 83, 123);
        QTest::newRow("PImage3x") << "PImage3x" << QRect(448, 554, 83, 123);
        QTest::newRow("PImage4x") << "PImage4x" << QRect(488, 554, 43, 163);
        QTest::newRow("PImage5x") << "PImage5x" << QRect(448, 594, 123, 83);
    }
    // No size item is triggered here, so the geometry checked is the one the form opens with,
    // where the size item captioned "&Large" is the marked one according to menus_data.
    void largeLayout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        // Each data row builds its own fixture, so a row's result does not depend on the rows
        // before it.
        MainFormFixture f;
        QVERIFY(f.showActive());
        auto *widget = f.form->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        QCOMPARE(widget->geometry(), geometry);
        // Requiring the central widget as parent makes geometry() relative to the client area
        // rather than to the frame or the menu bar.
        QCOMPARE(widget->parentWidget(), f.form->centralWidget());
    }

    // The client area is 589 x 812, black, below the menu bar, and the window cannot be resized.
    void window()
    {
        MainFormFixture f;
        QVERIFY(f.showActive());
        QCOMPARE(f.form->windowTitle(), QString("Stakko"));
        // 589 x 812 matches the extents of the right gradient and the gradient heights in
        // largeLayout_data.
        QCOMPARE(f.form->centralWidget()->size(), QSize(589, 812));
        QCOMPARE(f.form->centralWidget()->y(), f.form->menuBar()->height());
        // Equal minimum and maximum sizes fix the window's size; the flag checks below then leave
        // only the minimize button.
        QCOMPARE(f.form->minimumSize(), f.form->maximumSize());
        QVERIFY(!(f.form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(f.form->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(f.form->centralWidget()->palette().color(QPalette::Window), QColor(Qt::black));
        // Any child widget apart from the central widget must refuse focus; the object name in the
        // failure message identifies the offending widget.
        for (QWidget *child : f.form->findChildren<QWidget *>())
            if (child->isWindow() == false && child != f.form->centralWidget())
                QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));
    }

    // The game's title captions its boxes without being Qt's application display name, which
    // Qt would add to the title the desktop shows of every other window ("High Scores — ...").
    void titleNotAddedToCaptions()
    {
        // The application name is saved here and restored at the end, because setApplicationName
        // changes process-wide state that later tests would see.
        const QString name = QGuiApplication::applicationName();
        QGuiApplication::setApplicationName(QStringLiteral("tst_shell"));
        SetApplicationTitle(QStringLiteral("Stakko"));
        MainFormFixture f;
        QCOMPARE(ApplicationTitle(), QString("Stakko"));
        // applicationDisplayName falls back to the application name when none is set, so getting
        // "tst_shell" back shows that SetApplicationTitle left the display name alone.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QString("tst_shell"));
        QCOMPARE(f.form->windowTitle(), QString("Stakko"));
        QGuiApplication::setApplicationName(name);
    }

    // Labels: headings silver, values white and right-aligned, all bold 13-pixel Tahoma.
    void labelStyles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("value");
        QTest::newRow("ScoreTLabel") << "ScoreTLabel"
                                     << "Score" << false;
        QTest::newRow("LevelTLabel") << "LevelTLabel"
                                     << "Level" << false;
        QTest::newRow("LinesTLabel") << "LinesTLabel"
                                     << "Lines" << false;
        QTest::newRow("HSTLabel") << "HSTLabel"
                                  << "High Score" << false;
        QTest::newRow("NextLabel") << "NextLabel"
                                   << "Next" << false;
        QTest::newRow("ScoreLabel") << "ScoreLabel"
                                    << "0" << true;
        QTest::newRow("LevelLabel") << "LevelLabel"
                                    << "0" << true;
        QTest::newRow("LinesLabel") << "LinesLabel"
                                    << "0" << true;
        QTest::newRow("HSLabel") << "HSLabel"
                                 << "0" << true;
    }
    void labelStyles()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, value);
        MainFormFixture f;
        auto *label = f.form->findChild<QLabel *>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // Value labels must be pure white; headings must be silver, 192 on each channel.
        QCOMPARE(label->palette().color(QPalette::WindowText),
            value ? QColor(Qt::white) : QColor(192, 192, 192));
        // The flag test is turned into bool so that it can be compared with the row's value
        // column: values must be right-aligned and headings must not be.
        QCOMPARE(bool(label->alignment() & Qt::AlignRight), value);
        // QFontInfo reports the font actually resolved on this system, so the bold and 13-pixel
        // checks apply to the real font and not only to the request.
        const QFontInfo font(label->font());
        QVERIFY(font.bold());
        QCOMPARE(font.pixelSize(), 13);
        // Without Tahoma installed, the fallback family differs, so only boldness and pixel size
        // are checked in that case.
        if (QFontDatabase::families().contains("Tahoma"))
            QCOMPARE(font.family(), QString("Tahoma"));
    }

    // Label text sits where the layout puts it, in every size: in Tahoma bold 13 px the
    // baseline is 13 pixels below the top of the label, so letters without descenders end on
    // its 13th row.
    void labelBaseline_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        for (int size = 0; size < 3; ++size) {
            for (const char *name : {"ScoreTLabel", "LevelTLabel", "NextLabel", "ScoreLabel"})
                QTest::addRow("%s in size %d", name, size) << QString(name) << size;
        }
    }
    void labelBaseline()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        MainFormFixture f;
        auto *label = f.form->findChild<QLabel *>(name);
        // Without Tahoma the baseline differs, so the row is skipped rather than failed.
        if (QFontInfo(label->font()).family() != QStringLiteral("Tahoma"))
            QSKIP("the Tahoma font files are not installed");
        // Index 0 picks MMNormalItem (captioned "&Small"), 1 picks MMLargeItem ("&Normal") and 2
        // picks MMXLargeItem ("&Large"); the item is triggered before showing, so the grab sees
        // the chosen size.
        std::array {f.form->MMNormalItem, f.form->MMLargeItem, f.form->MMXLargeItem}[size]
            ->trigger();
        QVERIFY(f.showActive());
        // The label's x and y are added to each pixel position below, so the label's offsets must
        // be valid coordinates in this grabbed image.
        const QImage client = f.form->ClientArea->grab().toImage();
        // If no pixel is bright enough, lowest stays -1 and the comparison at the end fails.
        int lowest = -1;
        for (int y = 0; y < label->height(); ++y)
            for (int x = 0; x < label->width(); ++x)
                if (qGray(client.pixel(label->x() + x, label->y() + y)) > 96)
                    lowest = y;
        // Row indexes start at 0, so 12 is the label's 13th row, where letters without descenders
        // must end.
        QCOMPARE(lowest, 12);
    }

    // Menu items with their captions, shortcuts, kinds and first-run marks.
    void menus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("enabled");
        // The columns are caption with its access-key ampersand, shortcut text (empty when there
        // is none), checkable, checked and enabled; the three checked rows are the marks of a
        // first run.
        QTest::newRow("MMNewItem") << "MMNewItem"
                                   << "&New"
                                   << "F2" << false << false << true;
        // Pause is checkable but disabled before any game has started.
        QTest::newRow("MMPauseItem") << "MMPauseItem"
                                     << "&Pause"
                                     << "F3" << true << false << false;
        QTest::newRow("MMHiscoresItem") << "MMHiscoresItem"
                                        << "&High Scores..."
                                        << "" << false << false << true;
        QTest::newRow("MMExitItem") << "MMExitItem"
                                    << "E&xit"
                                    << "" << false << false << true;
        QTest::newRow("MM1") << "MM1"
                             << "&1 Baby"
                             << "" << true << true << true;
        QTest::newRow("MM6") << "MM6"
                             << "&6 I'm Powerful !"
                             << "" << true << false << true;
        QTest::newRow("MM8") << "MM8"
                             << "&8 So What ?.."
                             << "" << true << false << true;
        QTest::newRow("MM10") << "MM10"
                              << "1&0 Sanitarium"
                              << "" << true << false << true;
        QTest::newRow("MMSR0") << "MMSR0"
                               << "&0"
                               << "" << true << true << true;
        QTest::newRow("MMSR9") << "MMSR9"
                               << "&9"
                               << "" << true << false << true;
        // The object names run one size behind the captions: MMNormalItem reads "&Small",
        // MMLargeItem "&Normal" and MMXLargeItem "&Large".
        QTest::newRow("MMNormalItem") << "MMNormalItem"
                                      << "&Small"
                                      << "" << true << false << true;
        QTest::newRow("MMLargeItem") << "MMLargeItem"
                                     << "&Normal"
                                     << "" << true << false << true;
        QTest::newRow("MMXLargeItem") << "MMXLargeItem"
                                      << "&Large"
                                      << "" << true << true << true;
        QTest::newRow("MMSoundItem") << "MMSoundItem"
                                     << "&Sound"
                                     << "" << true << false << true;
        QTest::newRow("MMPreviewItem") << "MMPreviewItem"
                                       << "Piece Pre&view"
                                       << "" << true << true << true;
        QTest::newRow("MMToTrayItem") << "MMToTrayItem"
                                      << "&Minimize to Tray"
                                      << "" << true << false << true;
        QTest::newRow("MMContentsItem") << "MMContentsItem"
                                        << "&Contents"
                                        << "" << false << false << true;
        QTest::newRow("MMUpdatesItem") << "MMUpdatesItem"
                                       << "Check for &Updates"
                                       << "" << false << false << true;
        QTest::newRow("MMAboutItem") << "MMAboutItem"
                                     << "&About Stakko"
                                     << "" << false << false << true;
        QTest::newRow("Open1") << "Open1"
                               << "&Open Stakko"
                               << "" << false << false << true;
        QTest::newRow("Exit1") << "Exit1"
                               << "E&xit"
                               << "" << false << false << true;
    }
    void menus()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(bool, checkable);
        QFETCH(bool, checked);
        QFETCH(bool, enabled);
        MainFormFixture f;
        auto *item = f.form->findChild<QAction *>(name);
        QVERIFY2(item, qPrintable(name));
        QCOMPARE(item->text(), caption);
        // An action with no shortcut gives an empty QKeySequence, whose toString() is the empty
        // string the rows expect.
        QCOMPARE(item->shortcut().toString(), shortcut);
        QCOMPARE(item->isCheckable(), checkable);
        QCOMPARE(item->isChecked(), checked);
        QCOMPARE(item->isEnabled(), enabled);
    }

    // The menu bar's three menus and their order of items.
    void menuBar()
    {
        MainFormFixture f;
        QStringList titles;
        // Each menu on the bar appears as its menuAction, so the text of that action is the menu's
        // title.
        for (QAction *menu : f.form->menuBar()->actions())
            titles << menu->text();
        QCOMPARE(titles, QStringList({"&Game", "&Options", "&Help"}));
        // Items are listed by object name, with each separator written as "-" so that its position
        // in the menu is checked too.
        auto names = [](QMenu *menu) {
            QStringList list;
            for (QAction *a : menu->actions())
                list << (a->isSeparator() ? QString("-") : a->objectName());
            return list;
        };
        QCOMPARE(names(f.form->MMGameItem),
            QStringList({"MMNewItem", "MMPauseItem", "MMHiscoresItem", "-", "MMExitItem"}));
        QCOMPARE(names(f.form->MMHelpItem),
            QStringList({"MMContentsItem", "MMUpdatesItem", "-", "MMAboutItem"}));
        // The tray menu's default action must be Open1, and Open1 is also expected to carry a bold
        // font.
        QCOMPARE(f.form->TrayPopupMenu->defaultAction(), f.form->Open1);
        QVERIFY(f.form->Open1->font().bold());
    }

    // Before the first game: the timer ticks once a second and changes nothing on screen.
    void idleBeforeFirstGame()
    {
        MainFormFixture f;
        // The form starts in GameStopped, before anything has been clicked.
        QCOMPARE(f.form->FGameOver, GameStopped);
        auto *timer = f.form->findChild<QTimer *>("Timer1");
        QVERIFY(timer && timer->isActive());
        // The timer is already running before the first game, at a 1000 ms interval.
        QCOMPARE(timer->interval(), 1000);
        const QImage before = f.form->STAKKO->grab().toImage();
        // The timer slot is called directly 30 times, standing for 30 seconds of ticks without
        // waiting for them.
        for (int n = 0; n < 30; ++n)
            f.form->Timer1Timer();
        // The well's picture must be identical pixel for pixel after the ticks, so idle ticks must
        // draw nothing.
        QCOMPARE(f.form->STAKKO->grab().toImage(), before);
        QCOMPARE(f.form->ScoreLabel->text(), QString("0"));
        QVERIFY(f.form->PauseImage->isHidden());
        QVERIFY(f.form->OverImage->isHidden());
        // Each next-piece preview picture in PImagex must still be hidden.
        for (TImage *picture : f.form->PImagex)
            QVERIFY(picture->isHidden());
    }

    // The version text that the update check compares: the one the build made from the project's
    // version.
    void version()
    {
        MainFormFixture f;
        // FVersion must equal the Latin-1 text of StakkoConfig::VersionText.
        QCOMPARE(f.form->FVersion, QString::fromLatin1(StakkoConfig::VersionText));
    }

    // Exit closes the window.
    void exitCloses()
    {
        MainFormFixture f;
        QVERIFY(f.showActive());
        // Triggering the action runs the same path as choosing Exit from the Game menu.
        f.form->MMExitItem->trigger();
        QVERIFY(!f.form->isVisible());
    }
};

STAKKO_TEST(MainWindowTest)
#include "tst_main_window.moc"
