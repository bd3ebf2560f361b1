// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop session asks of the game: the end of the session (SIGTERM) while the name
// dialog is open keeps the game that entered the table, and a second start brings the window to
// the front. Settings problems found at start-up or at the end are told in one box and never
// lose the file.
#include "../scores/stored_file.h"
#include "main_form_fixture.h"
#include "modal_helper.h"
#include "scores/settings_store.h"
#include "shell/session_control.h"
#include "store/registry.h"
#include "test_registry.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTextLayout>

namespace {
// The box that a start-up or an exit showed, and over what.
struct NoticeBox
{
    QString text; // as shown, word joiners and all
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qint64 windowIcon = 0;
    QWidget *parent = nullptr;
    QFont font;
    bool shown = false;
};

NoticeBox noticeFrom(const std::function<void(const bool &shown)> &trigger)
{
    NoticeBox notice;
    QPointer<QTimer> pending = ModalHelper::whenModal([&](QWidget *w) {
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            notice.text = box->text();
            notice.icon = box->icon();
            notice.windowIcon = box->windowIcon().cacheKey();
            notice.parent = box->parentWidget();
            if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
                notice.font = label->font();
        }
        notice.shown = true;
    });
    trigger(notice.shown);
    delete pending.data();
    return notice;
}

// Shows the window (constructed first when there is none) and waits for its first frame's box,
// if `expected`.
void startShown(std::unique_ptr<TMainForm> &form, const bool &shown, bool expected)
{
    if (!form)
        form = std::make_unique<TMainForm>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    if (expected)
        QVERIFY(QTest::qWaitFor([&] { return shown; }));
    else
        QCoreApplication::processEvents();
}

// The lines of `text` laid out in `font` at `width` pixels, as the player reads them.
QStringList laidOutLines(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).remove(QChar(0x2060));
    }
    layout.endLayout();
    return lines;
}

// Whether each path shows whole on one line of the box's text, however narrow the box.
bool pathsWhole(const NoticeBox &box, const QStringList &paths)
{
    for (int width : {120, 300, 500}) {
        const QStringList lines = laidOutLines(box.text, box.font, width);
        for (const QString &path : paths)
            if (std::none_of(lines.begin(), lines.end(),
                    [&](const QString &line) { return line.contains(path); }))
                return false;
    }
    return true;
}
} // namespace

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
        // Not before the window: over it once its first frame is up.
        QCOMPARE(
            ModalHelper::messageFrom([&] { form = std::make_unique<TMainForm>(); }), QString());
        const NoticeBox notice
            = noticeFrom([&](const bool &shown) { startShown(form, shown, true); });
        QCOMPARE(QString(notice.text).remove(QChar(0x2060)),
            "Some of the options and high scores in " + path
                + " could not be read. The file is kept as it was in " + path + ".bak.");
        // Nothing was lost: a warning, over the window and with its icon, the paths unbroken.
        QCOMPARE(notice.icon, QMessageBox::Warning);
        QCOMPARE(notice.parent, form.get());
        QVERIFY(!form->windowIcon().isNull());
        QCOMPARE(notice.windowIcon, form->windowIcon().cacheKey());
        QVERIFY2(pathsWhole(notice, {path, path + ".bak"}), qPrintable(notice.text));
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
        const NoticeBox again
            = noticeFrom([&](const bool &shown) { startShown(form, shown, false); });
        QVERIFY(!again.shown);
        QCOMPARE(QDir(config.path() + "/Venmoor").entryList(QDir::Files),
            QStringList({"Stakko.reg", "Stakko.reg.bak"}));
    }

    // The first run's file is written once the first frame is up, not before the window shows,
    // and it is whole then: a game killed right after its first frame leaves all 56 values of a
    // fresh start, which the next start reads whole with no box.
    void firstRunFileAfterFirstFrame()
    {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        const QString path = config.path() + "/Venmoor/Stakko.reg";
        auto form = std::make_unique<TMainForm>();
        QVERIFY(!QFile::exists(path));
        const NoticeBox notice
            = noticeFrom([&](const bool &shown) { startShown(form, shown, false); });
        QVERIFY(!notice.shown);
        QTRY_VERIFY(QFile::exists(path));
        // As a kill would leave it: the window is still up, its save at the end not made.
        TRegistry registry;
        QVERIFY(registry.OpenKey(QLatin1String(SettingsKey), false));
        QVERIFY(registry.ReadWhole());
        QCOMPARE(registry.GetValueNames().size(), 56);
        registry.CloseKey();
        GameSettings settings;
        HighScoreTable table;
        const StoreLoad loaded = LoadSettingsAndScores(settings, table);
        QCOMPARE(loaded.notice, QString());
        QVERIFY(!loaded.firstRun);
        QCOMPARE(settings.Large, FirstRunSize);
        form.reset();
    }

    // A first run's file that cannot be written once the window is up says so in the error box
    // over the running game, which goes on; the save at the end writes the file.
    void firstRunSaveFails()
    {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        const QString path = config.path() + "/Venmoor/Stakko.reg";
        auto form = std::make_unique<TMainForm>();
        const auto previous = TRegistry::SetSyncFunction([](int) {
            errno = EIO;
            return -1;
        });
        const NoticeBox notice
            = noticeFrom([&](const bool &shown) { startShown(form, shown, true); });
        TRegistry::SetSyncFunction(previous);
        QCOMPARE(notice.text, QStringLiteral("Failed to create key Software\\Venmoor\\Stakko"));
        QCOMPARE(notice.icon, QMessageBox::Critical);
        QVERIFY(form->isVisible());
        QVERIFY(!QFile::exists(path));
        form.reset();
        GameSettings settings;
        HighScoreTable table;
        QCOMPARE(LoadSettingsAndScores(settings, table).notice, QString());
        QVERIFY(QFile::exists(path));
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
        TMainForm *window = form.get();
        const NoticeBox box = noticeFrom([&](const bool &) { form.reset(); });
        QCOMPARE(QString(box.text).remove(QChar(0x2060)),
            path + " was changed while the game was running. It is kept as it was in " + path
                + ".bak, and the options and high scores of this game are saved in its place.");
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.parent, window);
        QVERIFY(box.windowIcon != 0);
        QVERIFY2(pathsWhole(box, {path, path + ".bak"}), qPrintable(box.text));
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
        const NoticeBox notice
            = noticeFrom([&](const bool &shown) { startShown(form, shown, true); });
        const QString box = QString(notice.text).remove(QChar(0x2060));
        // Nothing can be kept this time: an error, over the window.
        QCOMPARE(notice.icon, QMessageBox::Critical);
        QCOMPARE(notice.parent, form.get());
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
