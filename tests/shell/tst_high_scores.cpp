// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the high scores: a qualifying game through the name and list
// dialogs, the High Scores command, and options and table kept across a restart.
#include "../scores/stored_file.h"
#include "main_form_fixture.h"
#include "modal_helper.h"
#include "saved_form.h"
#include "test_registry.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {
// Fills rows 0..9 of the table with scores 1000, 900, ..., 100.
void fillTable(TMainForm &form)
{
    for (int k = 0; k < 10; ++k) {
        form.HighScoreTable.Names[k] = QString("Player %1").arg(k + 1);
        form.HighScoreTable.Scores[k] = 1000 - 100 * k;
        form.HighScoreTable.StartLevels[k] = 1;
        form.HighScoreTable.EndLevels[k] = 2;
        form.HighScoreTable.Lines[k] = 10;
    }
}
} // namespace

class HighScoresTest : public QObject
{
    Q_OBJECT

private slots:
    // A score that beats row 10 asks for a name, enters the table in order and shows it with
    // the new row marked; afterwards no row is marked any more.
    void qualifyingGame()
    {
        MainFormFixture f;
        fillTable(*f.form);
        f.form->HSLabel->setText("1000");
        f.form->MM3Click();
        f.form->MMNewItemClick();
        f.lockClearing(2);
        f.form->FScore = 650;
        f.prepareGameOver();
        QString dialogs, row5Name, row5Score;
        QColor row5Colour;
        ModalHelper::whenModal([&](QWidget *nameDialog) {
            dialogs += nameDialog->objectName();
            auto *edit = nameDialog->findChild<QLineEdit *>("NameEdit");
            QVERIFY(edit);
            TypeName(nameDialog, "Ann <b>&</b>");
            ModalHelper::whenModal([&](QWidget *list) {
                dialogs += "," + list->objectName();
                row5Name = list->findChild<QLabel *>("Name5Label")->text();
                row5Score = list->findChild<QLabel *>("Score5Label")->text();
                row5Colour = list->findChild<QLabel *>("Name5Label")
                                 ->palette()
                                 .color(QPalette::WindowText);
            });
            QTest::keyClick(edit, Qt::Key_Return);
        });
        f.form->Timer1Timer();
        QCOMPARE(dialogs, QString("TNewScoreForm,THSForm"));
        QCOMPARE(row5Name, QString("Ann <b>&</b>"));
        QCOMPARE(row5Score, QString("650"));
        QCOMPARE(row5Colour, QColor(0, 255, 0));
        const auto &table = f.form->HighScoreTable;
        QCOMPARE(table.Names[4], QString("Ann <b>&</b>"));
        QCOMPARE(table.Scores[4], 650);
        QCOMPARE(table.StartLevels[4], 3);
        QCOMPARE(table.EndLevels[4], 3);
        QCOMPARE(table.Lines[4], 2);
        QCOMPARE(table.Scores[5], 600);
        QCOMPARE(table.Scores[10], 100); // the old row 10 dropped out
        QCOMPARE(f.form->FNewEntryRow, -1);
        QCOMPARE(f.form->HSLabel->text(), QString("1000"));
    }

    // A new best score shows in the best-score label; equal to row 10 is not enough to enter.
    void bestAndEqualScores_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QString>("best");
        QTest::newRow("equal to row 10") << 100 << false << "1000";
        QTest::newRow("one more") << 101 << true << "1000";
        QTest::newRow("new best") << 5000 << true << "5000";
    }
    void bestAndEqualScores()
    {
        QFETCH(int, score);
        QFETCH(bool, asks);
        QFETCH(QString, best);
        MainFormFixture f;
        fillTable(*f.form);
        f.form->HSLabel->setText("1000");
        f.form->MMNewItemClick();
        f.form->FScore = score;
        f.prepareGameOver();
        bool asked = false;
        QPointer<QTimer> pending = ModalHelper::whenModal([&](QWidget *dialog) {
            asked = true;
            ModalHelper::whenModal([](QWidget *) {}); // close the list
            qobject_cast<QDialog *>(dialog)->accept();
        });
        f.form->Timer1Timer();
        delete pending.data();
        QCOMPARE(asked, asks);
        QCOMPARE(f.form->HSLabel->text(), best);
    }

    // Cancelling the name leaves table, label and marker as they were.
    void cancelledName()
    {
        MainFormFixture f;
        fillTable(*f.form);
        f.form->MMNewItemClick();
        f.form->FScore = 2000;
        f.prepareGameOver();
        ModalHelper::whenModal([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        f.form->Timer1Timer();
        QCOMPARE(f.form->HighScoreTable.Scores[0], 1000);
        QCOMPARE(f.form->HighScoreTable.Names[0], QString("Player 1"));
        QCOMPARE(f.form->HSLabel->text(), QString("0"));
        QCOMPARE(f.form->FNewEntryRow, -1);
        QCOMPARE(f.form->FGameOver, GameStopped);
    }

    // High Scores from the menu pauses a running game, which stays paused; no row is marked.
    void highScoresPauses()
    {
        MainFormFixture f;
        f.form->MMNewItemClick();
        QString marked;
        ModalHelper::whenModal([&](QWidget *list) {
            for (QLabel *label : list->findChildren<QLabel *>())
                if (label->palette().color(QPalette::WindowText) == QColor(0, 255, 0))
                    marked += label->objectName();
        });
        f.form->MMHiscoresItem->trigger();
        QCOMPARE(f.form->FGameOver, GamePaused);
        QVERIFY(f.form->MMPauseItem->isChecked());
        QVERIFY(marked.isEmpty());
    }

    // Options and table survive a restart; "Level" is the menu's choice, not the last game's.
    void restart()
    {
        MainFormFixture f;
        f.form->MM3Click();
        f.form->MMNewItemClick();
        f.form->MM7Click();
        f.form->MMSR5Click();
        f.form->MMSoundItemClick();
        f.form->MMPreviewItemClick();
        f.form->HighScoreTable.Names[0] = "Ann \"the\" \\best\\ = [x]\nline";
        f.form->HighScoreTable.Scores[0] = 900;
        f.form->HighScoreTable.Lines[0] = 42;
        f.form.reset();

        QFile file(f.config.path() + "/Venmoor/Stakko.reg");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString stored = SavedForm::text(file.readAll());
        QVERIFY(stored.contains("\"Level\"=dword:00000006"));
        QVERIFY(stored.contains("\"Lines0\"=dword:0000002a"));

        f.form = std::make_unique<TMainForm>();
        QCOMPARE(f.form->FStartLevel, 6);
        QCOMPARE(f.form->FMenuLevel, 6);
        QVERIFY(f.form->MMLevel[6]->isChecked());
        QVERIFY(!f.form->MMLevel[0]->isChecked());
        QVERIFY(f.form->MMSR5->isChecked());
        QVERIFY(f.form->MMSoundItem->isChecked());
        QVERIFY(!f.form->MMPreviewItem->isChecked());
        QCOMPARE(f.form->FNoPreview, 1);
        QCOMPARE(f.form->HighScoreTable.Names[0], QString("Ann \"the\" \\best\\ = [x]\nline"));
        QCOMPARE(f.form->HighScoreTable.Scores[0], 900);
        QCOMPARE(f.form->HSLabel->text(), QString("900"));
    }

    // Stored values out of range are loaded unchanged; their menus check nothing (level: MM1).
    void outOfRangeOptions()
    {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        using namespace StoredFile;
        QStringList values = fullTable();
        for (const auto &[name, number] : {std::pair {"Preview", 0}, {"Level", 15}, {"Rows", 4},
                 {"Sound", 0}, {"Tray", 0}, {"Large", 2}})
            values = with(values, name, dword(number));
        QVERIFY(write(config.path() + "/Venmoor/Stakko.reg", keyFile(values)));
        TMainForm form;
        QCOMPARE(form.FStartLevel, 15);
        QCOMPARE(form.FStartRows, 4);
        QVERIFY(form.MMLevel[0]->isChecked());
        for (QAction *rows :
            {form.MMSR0, form.MMSR1, form.MMSR3, form.MMSR5, form.MMSR7, form.MMSR9})
            QVERIFY(!rows->isChecked());
        form.MMNewItemClick(); // level 15 is ignored: the game runs at the first level
        QCOMPARE(form.FLevel, 0);
        QCOMPARE(form.FGameOver, GameRunning);
    }
};

STAKKO_TEST(HighScoresTest)
#include "tst_high_scores.moc"
