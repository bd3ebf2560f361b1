// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology finds in the game: the four numbers beside the well read under their
// captions and announced when they change, the next-piece picture named by its kind, every menu
// item named by its caption, and the dialogs' controls named and reachable from the keyboard.
#include "core/piece_catalogue.h"
#include "main_form_fixture.h"
#include "modal_helper.h"
#include "playfield/T_stakko.h"
#include "scores/hs_form.h"
#include "scores/new_score_form.h"
#include "test_registry.h"
#include "widgets/image.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {
QString accessibleText(QObject *object, QAccessible::Text text)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(text) : QStringLiteral("<no interface>");
}

// What the value labels reported, in order, while the recorder was installed: the label, its
// accessible name and the value of the event.
QStringList announced;
void recordValueChanges(QAccessibleEvent *event)
{
    QVERIFY(event->type() == QAccessible::ValueChanged);
    announced.append(event->object()->objectName() + QStringLiteral(" = ")
        + accessibleText(event->object(), QAccessible::Name) + QStringLiteral(" / ")
        + static_cast<QAccessibleValueChangeEvent *>(event)->value().toString());
}

// Every action of a menu and its submenus, separators left out.
void collectActions(QMenu *menu, QList<QAction *> &actions)
{
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        actions.append(action);
        if (action->menu())
            collectActions(action->menu(), actions);
    }
}
} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        SetValueLabelObserver(nullptr);
        announced.clear();
    }

    // Each number reads as "<caption>: <number>", with a description of what it counts.
    void valueLabelsReadUnderTheirCaptions_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::newRow("score") << "ScoreLabel"
                               << "Score: 0";
        QTest::newRow("level") << "LevelLabel"
                               << "Level: 0";
        QTest::newRow("lines") << "LinesLabel"
                               << "Lines: 0";
        QTest::newRow("best score") << "HSLabel"
                                    << "High Score: 0";
    }

    void valueLabelsReadUnderTheirCaptions()
    {
        QFETCH(QString, label);
        QFETCH(QString, name);
        MainFormFixture f;
        auto *widget = f.form->findChild<QLabel *>(label);
        QVERIFY(widget);
        QCOMPARE(accessibleText(widget, QAccessible::Name), name);
        QVERIFY(!accessibleText(widget, QAccessible::Description).isEmpty());
        QCOMPARE(QAccessible::queryAccessibleInterface(widget)->role(), QAccessible::StaticText);
    }

    // A new level and a lock that clears two rows each report the new numbers as value changes,
    // and the labels' names follow.
    void changesAreAnnounced()
    {
        MainFormFixture f;
        f.form->MMNewItemClick();
        SetValueLabelObserver(recordValueChanges);
        f.form->SetLevel(4);
        f.lockClearing(2);
        QVERIFY(f.form->FScore > 0);
        const QString score = QString::number(f.form->FScore);
        QCOMPARE(announced.mid(0, 3),
            QStringList({QStringLiteral("LevelLabel = Level: 5 / 5"),
                QStringLiteral("ScoreLabel = Score: ") + score + QStringLiteral(" / ") + score,
                QStringLiteral("LinesLabel = Lines: 2 / 2")}));
        auto *value = QAccessible::queryAccessibleInterface(f.form->ScoreLabel)->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), f.form->FScore);
    }

    // An unchanged number is not announced again.
    void sameNumberIsNotAnnounced()
    {
        MainFormFixture f;
        SetValueLabelObserver(recordValueChanges);
        f.form->ScoreLabel->setText(QStringLiteral("0"));
        QVERIFY(announced.isEmpty());
    }

    // The next-piece pictures are named by the kind they show; the signs by their words.
    void picturesAreNamed()
    {
        MainFormFixture f;
        const QStringList kinds = {"square", "L", "J", "bar", "Z", "S", "T"};
        for (int k = 0; k < Catalogue::KindsInPlay; ++k) {
            for (TImage *image : {f.form->PImage[k], f.form->PImageb[k], f.form->PImagex[k]}) {
                QCOMPARE(accessibleText(image, QAccessible::Name), "Next: " + kinds[k]);
                QVERIFY(!accessibleText(image, QAccessible::Description).isEmpty());
            }
        }
        QCOMPARE(accessibleText(f.form->OverImage, QAccessible::Name), QString("Game Over"));
        QCOMPARE(accessibleText(f.form->PauseImage, QAccessible::Name), QString("Paused"));
    }

    // Every menu item, in the menu bar and the tray menu, is named by its caption without the
    // access-key mark, and shows its shortcut.
    void menuItemsAreNamed()
    {
        MainFormFixture f;
        QList<QAction *> actions;
        for (QAction *top : f.form->menuBar()->actions()) {
            actions.append(top);
            collectActions(top->menu(), actions);
        }
        collectActions(f.form->TrayPopupMenu, actions);
        QVERIFY(actions.size() > 30);
        for (QAction *action : actions) {
            QWidget *owner = action->associatedObjects().isEmpty()
                ? nullptr
                : qobject_cast<QWidget *>(action->associatedObjects().first());
            QVERIFY2(owner, qPrintable(action->objectName()));
            QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(owner);
            QAccessibleInterface *item = nullptr;
            for (int i = 0; menu && i < menu->childCount() && !item; ++i)
                if (menu->child(i)->object() == action)
                    item = menu->child(i);
            QVERIFY2(item, qPrintable(action->objectName()));
            QCOMPARE(item->text(QAccessible::Name), action->text().remove(u'&'));
        }
    }

    // The name dialog: its edit is named by the label before it, takes the keyboard at once,
    // and Enter gives the name.
    void nameDialogByKeyboard()
    {
        QWidget owner;
        TNewScoreForm dialog(&owner, false);
        auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("NameEdit"));
        QVERIFY(edit);
        QCOMPARE(accessibleText(edit, QAccessible::Name), QString("Enter your name"));
        QVERIFY(!accessibleText(edit, QAccessible::Description).isEmpty());
        // The player types once the dialog's first moment is over.
        qint64 now = 0;
        dialog.setClock([&now] { return now; });
        ModalHelper::whenModal([&now](QWidget *modal) {
            now += FreshKeys::SettleMs;
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ada"));
            QTest::keyClick(modal, Qt::Key_Return);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.name(), QString("Ada"));
    }

    // The table: described as a whole, its buttons named and described, Tab going between them.
    void highScoresDialogByKeyboard()
    {
        QWidget owner;
        HighScoreTable table;
        THSForm dialog(&owner, table, -1, {});
        QVERIFY(!accessibleText(&dialog, QAccessible::Description).isEmpty());
        auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("OKButton"));
        auto *clear = dialog.findChild<QPushButton *>(QStringLiteral("ClearButton"));
        QVERIFY(ok && clear);
        for (QPushButton *button : {ok, clear}) {
            QCOMPARE(accessibleText(button, QAccessible::Name), button->text());
            QVERIFY(!accessibleText(button, QAccessible::Description).isEmpty());
        }
        QWidget *focusAfterTab = nullptr;
        ModalHelper::whenModal([&focusAfterTab](QWidget *modal) {
            QTest::keyClick(modal, Qt::Key_Tab);
            focusAfterTab = QApplication::focusWidget();
        });
        dialog.exec();
        QCOMPARE(focusAfterTab, clear);
    }
};

STAKKO_TEST(AccessibilityTest)
#include "tst_accessibility.moc"
