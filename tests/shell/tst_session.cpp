// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop session asks of the game: the end of the session (SIGTERM) while the name
// dialog is open keeps the game that entered the table, and a second start brings the window to
// the front. Settings problems found at start-up or at the end are told in one box and never
// lose the file.
#include "../scores/stored_file.h"
#include "main_form_fixture.h"
#include "modal_helper.h"
#include "session_control.h"
#include "settings_store.h"
#include "test_registry.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

class SessionTest : public QObject
{
    Q_OBJECT

private slots:
    // With the name dialog open, the end of the session enters the game with the name typed so
    // far, closes the window, and the save on the way out stores the entry.
    void endWithNameDialogOpen()
    {
        MainFormFixture f;
        QVERIFY(f.showActive());
        f.form->MMNewItemClick();
        f.form->FScore = 650;
        f.prepareGameOver();
        ModalHelper::whenModal([&](QWidget *nameDialog) {
            QCOMPARE(nameDialog->objectName(), QStringLiteral("TNewScoreForm"));
            TypeName(nameDialog, "Kim");
            f.form->session().end();
        });
        f.form->Timer1Timer();
        QTRY_VERIFY(!f.form->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(f.form->HighScoreTable.Names[0], QStringLiteral("Kim"));
        QCOMPARE(f.form->HighScoreTable.Scores[0], 650);

        f.form.reset();
        GameSettings settings;
        HighScoreTable table;
        LoadSettingsAndScores(settings, table);
        QCOMPARE(table.Names[0], QStringLiteral("Kim"));
        QCOMPARE(table.Scores[0], 650);
    }

    // Without a dialog the end of the session is Exit.
    void endWithoutDialog()
    {
        MainFormFixture f;
        QVERIFY(f.showActive());
        f.form->session().end();
        QTRY_VERIFY(!f.form->isVisible());
    }

    // A second start shows the window again: from hidden (the notification area) and from
    // minimised.
    void bringToFront()
    {
        MainFormFixture f;
        QVERIFY(f.showActive());
        f.form->hide();
        f.form->session().bringToFront();
        QVERIFY(f.form->isVisible());
        f.form->showMinimized();
        QVERIFY(f.form->isMinimized());
        f.form->session().bringToFront();
        QVERIFY(!f.form->isMinimized());
        QVERIFY(f.form->isVisible());
    }

    // A file whose loading stops at a score that does not unscramble is kept whole beside it
    // before anything replaces it, the player is told where once, and after the save at the end
    // the backup still holds all ten rows.
    void backupOfAFileReadInPart()
    {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        const QString path = config.path() + "/Venmoor/Stakko.reg";
        const QByteArray damaged
            = StoredFile::keyFile(StoredFile::with(StoredFile::fullTable(), "Score2", "\"zz\""));
        QVERIFY(StoredFile::write(path, damaged));
        std::unique_ptr<TMainForm> form;
        const QString box = ModalHelper::messageFrom([&] { form = std::make_unique<TMainForm>(); });
        QCOMPARE(box,
            "Some of the options and high scores in " + path
                + " could not be read. The file is kept as it was in " + path + ".bak.");
        QCOMPARE(form->HighScoreTable.Names[2], QStringLiteral("Cid"));
        QCOMPARE(form->HighScoreTable.Scores[2], 0);
        form.reset();
        QVERIFY(StoredFile::read(path) != damaged);
        QCOMPARE(StoredFile::read(path + ".bak"), damaged);

        const QByteArray backup = StoredFile::read(path + ".bak");
        for (int k = 0; k < 10; ++k)
            QVERIFY(backup.contains(QStringLiteral("\"Name%1\"=\"%2\"\n\"Score%1\"")
                                        .arg(k)
                                        .arg(StoredFile::Names[k])
                                        .toUtf8()));

        // The next start loads the saved file completely: no new copy, no box.
        const QString again
            = ModalHelper::messageFrom([&] { form = std::make_unique<TMainForm>(); });
        QCOMPARE(again, QString());
        QCOMPARE(QDir(config.path() + "/Venmoor").entryList(QDir::Files),
            QStringList({"Stakko.reg", "Stakko.reg.bak"}));
    }

    // A settings file replaced while the game runs (an older copy put back) is kept as the
    // backup before the save at the end replaces it, and the box at the end says where.
    void fileReplacedWhileRunning()
    {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        const QString path = config.path() + "/Venmoor/Stakko.reg";
        auto form = std::make_unique<TMainForm>();
        form->HighScoreTable.Names[0] = QStringLiteral("Kim");
        form->HighScoreTable.Scores[0] = 650;
        const QByteArray older = StoredFile::keyFile(StoredFile::fullTable());
        QVERIFY(StoredFile::write(path, older));
        const QString box = ModalHelper::messageFrom([&] { form.reset(); });
        QCOMPARE(box,
            path + " was changed while the game was running. It is kept as it was in " + path
                + ".bak, and the options and high scores of this game are saved in its place.");
        QCOMPARE(StoredFile::read(path + ".bak"), older);
        GameSettings settings;
        HighScoreTable table;
        QCOMPARE(LoadSettingsAndScores(settings, table).notice, QString());
        QCOMPARE(table.Names[0], QStringLiteral("Kim"));
    }

    // A settings file that exists but cannot be read (here a folder in its place) is named with
    // the reason in one box at start-up; the game plays on, and nothing replaces it at the end.
    void unreadableFileAtStart()
    {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        const QString path = config.path() + "/Venmoor/Stakko.reg";
        QVERIFY(QDir().mkpath(path));
        std::unique_ptr<TMainForm> form;
        const QString box = ModalHelper::messageFrom([&] { form = std::make_unique<TMainForm>(); });
        QCOMPARE(box,
            "Failed to read " + path + ": " + qt_error_string(EISDIR)
                + ". Options and scores cannot be kept this time.");
        form->MMNewItemClick();
        QCOMPARE(form->FGameOver, GameRunning);
        const QString atExit = ModalHelper::messageFrom([&] { form.reset(); });
        QCOMPARE(atExit, QString());
        QVERIFY(QFileInfo(path).isDir());
    }
};

STAKKO_TEST(SessionTest)
#include "tst_session.moc"
