// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar's keyboard mode: a lone Alt, or Escape out of an open menu, hands the keys to the
// menu bar, which shows it by highlighting its active title; the next F2, F3 or click on the well
// gives them back to the game.
#include "main_form_fixture.h"
#include "test_registry.h"
#include "widgets/main_menu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace {
TMainMenu *bar(const TMainForm &form)
{
    return qobject_cast<TMainMenu *>(form.menuBar());
}

// The picture of the menu bar's first title.
QImage firstTitle(const TMainForm &form)
{
    TMainMenu *menuBar = bar(form);
    return menuBar->grab(menuBar->actionGeometry(menuBar->actions().first())).toImage();
}

void loneAlt(TMainForm &form)
{
    QTest::keyClick(&form, Qt::Key_Alt);
}

// Opens the Game menu with its access key and closes it with Escape, which leaves the bar
// holding the keys.
void escapeOutOfMenu(TMainForm &form)
{
    QTest::keyClick(&form, Qt::Key_G, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}
} // namespace

class MenuKeysTest : public QObject
{
    Q_OBJECT

private slots:
    // After a lone Alt the bar holds the keys and its first title looks selected.
    void keyboardModeShows()
    {
        MainFormFixture f;
        QVERIFY(f.showActive());
        QVERIFY(bar(*f.form));
        const QImage plain = firstTitle(*f.form);
        loneAlt(*f.form);
        QVERIFY(bar(*f.form)->holdsKeys());
        QCOMPARE(bar(*f.form)->activeAction(), f.form->MMGameItem->menuAction());
        const QImage active = firstTitle(*f.form);
        QVERIFY(active != plain);
        const QRgb highlight = bar(*f.form)->palette().color(QPalette::Highlight).rgb();
        int highlighted = 0;
        for (int y = 0; y < active.height(); ++y)
            for (int x = 0; x < active.width(); ++x)
                highlighted += active.pixel(x, y) == highlight;
        QVERIFY2(highlighted > active.width() * active.height() / 3,
            qPrintable(QString::number(highlighted)));
    }

    // The keys come back with F2 (which starts a game), with F3, also while Pause is disabled,
    // and with a click on the well; then the arrows move the falling piece again.
    void keysComeBack_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<QString>("how");
        for (bool escape : {false, true}) {
            const char *mode = escape ? "Escape out of a menu" : "lone Alt";
            QTest::addRow("%s, F2", mode) << escape << "F2";
            QTest::addRow("%s, F3", mode) << escape << "F3";
            QTest::addRow("%s, F3 disabled", mode) << escape << "F3 disabled";
            QTest::addRow("%s, click on the well", mode) << escape << "click";
        }
    }
    void keysComeBack()
    {
        QFETCH(bool, escape);
        QFETCH(QString, how);
        MainFormFixture f;
        QVERIFY(f.showActive());
        if (how != "F3 disabled")
            f.form->MMNewItemClick();
        escape ? escapeOutOfMenu(*f.form) : loneAlt(*f.form);
        QVERIFY(bar(*f.form)->holdsKeys());
        if (how == "click")
            QTest::mouseClick(f.form->STAKKO, Qt::LeftButton, {}, QPoint(100, 300));
        else
            QTest::keyClick(QApplication::focusWidget(), how == "F2" ? Qt::Key_F2 : Qt::Key_F3);
        QVERIFY(!bar(*f.form)->holdsKeys());
        QCOMPARE(QApplication::focusWidget(), f.form.get());
        QVERIFY(!bar(*f.form)->activeAction());
        if (how == "F3") {
            QCOMPARE(f.form->FGameOver, GamePaused);
            f.form->MMPauseItemClick();
        }
        if (how == "F3 disabled")
            f.form->MMNewItemClick();
        QCOMPARE(f.form->FGameOver, GameRunning);
        const int moves = f.form->FDropBonus;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(f.form->FDropBonus, moves - 1);
    }
};

STAKKO_TEST(MenuKeysTest)
#include "tst_menu_keys.moc"
