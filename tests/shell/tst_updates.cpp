// SPDX-License-Identifier: GPL-3.0-or-later
// Help > Check for Updates against an HTTP server the test starts on 127.0.0.1: each kind of
// version file and failure gives its box, the request carries the game's headers, the cursor is
// back before the box, a running game ends up paused, Yes opens the games page (or tells its
// address when no browser starts), and a second check while one waits does nothing. A build that
// leaves updates to the system's package manager asks nothing and says so.
#include "core/stakko_config.h"
#include "main_form_fixture.h"
#include "modal_helper.h"
#include "services/net/http_client.h"
#include "shell/update_check.h"
#include "test_http_server.h"
#include "test_registry.h"

#include <QAbstractButton>
#include <QAction>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QRegularExpression>

namespace {
enum Outcome { Failure, UpToDate, UpdateAvailable };

struct BoxSeen
{
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::WindowModality modality = Qt::NonModal;
    bool cursorRestored = false;
};

const QByteArray twelveLines = QByteArray("0.1\r\n").repeated(12);
// The running version, and the same with its last digit one higher and one lower.
const QByteArray running = StakkoConfig::VersionText;
QByteArray lastDigitMoved(int by)
{
    QByteArray version = running;
    version.back() = char(version.back() + by);
    return version;
}
} // namespace

class UpdatesTest : public QObject
{
    Q_OBJECT

public slots:
    void catchUrl(const QUrl &url) { opened.append(url); }

private:
    QList<QUrl> opened;

    // Runs the check and answers its box with the given button.
    static BoxSeen check(TMainForm &form,
        QMessageBox::StandardButton answer = QMessageBox::NoButton, int wait = 5000)
    {
        BoxSeen seen;
        ModalHelper::whenModal(
            [&](QWidget *modal) {
                auto box = qobject_cast<QMessageBox *>(modal);
                if (!box)
                    return;
                seen.shown = true;
                seen.title = box->windowTitle();
                seen.text = box->text();
                seen.icon = box->icon();
                seen.buttons = box->standardButtons();
                seen.modality = box->windowModality();
                seen.cursorRestored = QGuiApplication::overrideCursor() == nullptr;
                if (QAbstractButton *button = box->button(answer))
                    button->click();
            },
            wait);
        form.MMUpdatesItemClick();
        return seen;
    }

    static void verifyBox(const BoxSeen &seen, Outcome outcome)
    {
        QVERIFY(seen.shown);
        QCOMPARE(seen.title, QString("Stakko"));
        // Modal: to the game's window once it is on screen (TrayTest::boxModality), else to all.
        QVERIFY(seen.modality != Qt::NonModal);
        QVERIFY(seen.cursorRestored);
        switch (outcome) {
        case Failure:
            QCOMPARE(seen.text,
                QString("No connection could be established.\n"
                        "Check that you are connected to the Internet."));
            QCOMPARE(seen.icon, QMessageBox::Warning);
            QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            break;
        case UpToDate:
            QCOMPARE(seen.text, QString("Your version is up to date."));
            QCOMPARE(seen.icon, QMessageBox::Information);
            QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            break;
        case UpdateAvailable:
            QCOMPARE(seen.text, QString("An update is available. Would you like to download it?"));
            QCOMPARE(seen.icon, QMessageBox::Question);
            QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
            break;
        }
    }

private slots:
    void initTestCase() { QDesktopServices::setUrlHandler("http", this, "catchUrl"); }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("http"); }
    void init() { opened.clear(); }

    // Each reply gives its box; a running game is paused and stays paused; No does nothing
    // more. An empty response here stands for a refused connection.
    void outcomes_data()
    {
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<int>("outcome");
        auto ok = [](const QByteArray &body) { return TestHttpServer::ok(body); };
        QTest::newRow("running version") << ok(twelveLines + running + "\r\n") << int(UpToDate);
        QTest::newRow("one higher")
            << ok(twelveLines + lastDigitMoved(1) + "\r\n") << int(UpdateAvailable);
        QTest::newRow("one lower")
            << ok(twelveLines + lastDigitMoved(-1) + "\r\n") << int(UpToDate);
        QTest::newRow("9.99") << ok(twelveLines + "9.99\r\n") << int(UpdateAvailable);
        QTest::newRow("running version and a blank")
            << ok(twelveLines + running + " \r\n") << int(UpdateAvailable);
        QTest::newRow("empty line 12") << ok(twelveLines + "\r\n9.99\r\n") << int(UpToDate);
        QTest::newRow("empty body") << ok("") << int(UpToDate);
        QTest::newRow("12 lines") << ok(twelveLines) << int(Failure);
        QTest::newRow("single line 9.99") << ok("9.99") << int(Failure);
        QTest::newRow("LF") << ok(QByteArray("a\n").repeated(12) + "9.99") << int(UpdateAvailable);
        QTest::newRow("CR") << ok(QByteArray("a\r").repeated(12) + "9.99") << int(UpdateAvailable);
        QTest::newRow("mixed") << ok(QByteArray("a\r\nb\nc\r").repeated(4) + "9.99\n")
                               << int(UpdateAvailable);
        QTest::newRow("NUL before line 12")
            << ok(QByteArray("a\r\n").repeated(6) + QByteArray("\0", 1) + twelveLines + "9.99")
            << int(Failure);
        QTest::newRow("404") << TestHttpServer::reply("404 Not Found", twelveLines + "9.99")
                             << int(Failure);
        QTest::newRow("302 redirect") << TestHttpServer::reply(
            "302 Found", twelveLines + "9.99", "Location: http://127.0.0.1:1/version.dat\r\n")
                                      << int(Failure);
        QTest::newRow("refused connection") << QByteArray() << int(Failure);
    }
    void outcomes()
    {
        QFETCH(QByteArray, response);
        QFETCH(int, outcome);
        TestHttpServer server;
        server.response = response;
        MainFormFixture f;
        f.form->VersionFileUrl = (response.isEmpty() ? refusedUrl() : server.url()).toString();
        f.form->MMNewItemClick();

        verifyBox(check(*f.form, QMessageBox::No), Outcome(outcome));
        QCOMPARE(f.form->FGameOver, GamePaused);
        QVERIFY(f.form->MMPauseItem->isChecked());
        QVERIFY(opened.isEmpty());
        QVERIFY(!QGuiApplication::overrideCursor());
        if (!response.isEmpty()) {
            QCOMPARE(server.requests.size(), 1);
            QCOMPARE(server.requestLine(0), QByteArray("GET /version.dat HTTP/1.1"));
            QCOMPARE(server.header(0, "User-Agent"),
                QByteArray("Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)"));
            QCOMPARE(server.header(0, "Accept"), QByteArray("text/html, */*"));
        }
    }

    // A reply cut by a reset before its framing ends is a failed check, never a short version
    // file: line 12 cut from "9.99" to "9." would read as up to date. Cut after its framing
    // ends, the reply counts.
    void resetReplies_data()
    {
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<int>("outcome");
        const QByteArray head = "HTTP/1.1 200 OK\r\n";
        const QByteArray file = twelveLines + "9.99\r\n";
        QTest::newRow("no framing but the connection")
            << QByteArray(head + "\r\n" + twelveLines + "9.") << int(Failure);
        QTest::newRow("inside its length") << QByteArray(head + "Content-Length: "
            + QByteArray::number(file.size()) + "\r\n\r\n" + twelveLines + "9.")
                                           << int(Failure);
        QTest::newRow("before the last chunk") << QByteArray(head
            + "Transfer-Encoding: chunked\r\n\r\n" + QByteArray::number(twelveLines.size() + 2, 16)
            + "\r\n" + twelveLines + "9.\r\n") << int(Failure);
        QTest::newRow("after its length") << TestHttpServer::ok(file) << int(UpdateAvailable);
    }
    void resetReplies()
    {
        QFETCH(QByteArray, response);
        QFETCH(int, outcome);
        TestHttpServer server;
        server.response = response;
        server.resetAfterResponse = true;
        MainFormFixture f;
        f.form->VersionFileUrl = server.url().toString();
        verifyBox(check(*f.form, QMessageBox::No), Outcome(outcome));
        QCOMPARE(server.requests.size(), 1);
    }

    // The version file of our own site says this version is the latest, and so does its games
    // page: a new version's release brings the site along.
    void ownSite()
    {
        QFile page(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../site/games/index.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        QVERIFY2(
            page.readAll().contains("Latest version: <span class=\"value\">" + running + "</span>"),
            "site/games/index.html names another version");
        QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../site/version.dat"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        TestHttpServer server;
        server.response = TestHttpServer::ok(file.readAll());
        MainFormFixture f;
        f.form->VersionFileUrl = server.url().toString();
        verifyBox(check(*f.form, QMessageBox::Ok), UpToDate);
    }

    // Yes opens the games page and leaves the game paused; a stopped game is not touched.
    void yesOpensGamesPage()
    {
        TestHttpServer server;
        server.response = TestHttpServer::ok(twelveLines + "9.99");
        MainFormFixture f;
        f.form->VersionFileUrl = server.url().toString();
        QCOMPARE(f.form->GamesPageUrl, QString::fromUtf8(StakkoConfig::GamesPageUrl));
        verifyBox(check(*f.form, QMessageBox::Yes), UpdateAvailable);
        QCOMPARE(opened, QList<QUrl> {QUrl(f.form->GamesPageUrl)});
        QCOMPARE(f.form->FGameOver, GameStopped);

        f.form->MMNewItemClick();
        f.form->MMPauseItemClick();
        opened.clear();
        verifyBox(check(*f.form, QMessageBox::Yes), UpdateAvailable);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(f.form->FGameOver, GamePaused);
    }

    // With no browser to start (the offscreen platform has none) Yes leaves the player the
    // address of the games page in the error box.
    void gamesPageWithoutBrowser()
    {
        TestHttpServer server;
        server.response = TestHttpServer::ok(twelveLines + "9.99");
        MainFormFixture f;
        f.form->VersionFileUrl = server.url().toString();
        QDesktopServices::unsetUrlHandler("http");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not support.*openUrl"));
        QString error, title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        ModalHelper::whenModal([&](QWidget *modal) {
            ModalHelper::whenModal([&](QWidget *second) {
                auto box = qobject_cast<QMessageBox *>(second);
                QVERIFY(box);
                error = box->text();
                title = box->windowTitle();
                icon = box->icon();
            });
            qobject_cast<QMessageBox *>(modal)->button(QMessageBox::Yes)->click();
        });
        f.form->MMUpdatesItemClick();
        QDesktopServices::setUrlHandler("http", this, "catchUrl");
        QCOMPARE(error,
            "No web browser could be started to show the games page.\nIts address is "
                + f.form->GamesPageUrl);
        QCOMPARE(title, QString("Stakko"));
        QCOMPARE(icon, QMessageBox::Critical);
    }

    // A build for a distribution (STAKKO_UPDATE_CHECK OFF) asks no site: the command pauses a
    // running game like the check and says that the system's package manager keeps the game up
    // to date, in a box of its own.
    void leftToPackageManager()
    {
        TestHttpServer server;
        server.response = TestHttpServer::ok(twelveLines + "9.99");
        MainFormFixture f;
        f.form->VersionFileUrl = server.url().toString();
        f.form->MMNewItemClick();
        UpdateCheck::setAsksSite(false);
        const BoxSeen seen = check(*f.form, QMessageBox::Ok);
        UpdateCheck::setAsksSite(true);
        QVERIFY(seen.shown);
        QCOMPARE(seen.title, QString("Stakko"));
        QCOMPARE(seen.text, QString("Stakko is kept up to date by the system's package manager."));
        QCOMPARE(seen.icon, QMessageBox::Information);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(seen.modality, Qt::ApplicationModal);
        QCOMPARE(server.requests.size(), 0);
        QCOMPARE(f.form->FGameOver, GamePaused);
        QVERIFY(opened.isEmpty());
        // The build at hand asks the site, as the game's own build does.
        QCOMPARE(UpdateCheck::asksSite(), bool(StakkoConfig::UpdateCheck));
    }

    // While the request waits the cursor is busy, the window takes commands (F2 starts a game,
    // which runs), and a second check does nothing: one request, one box.
    void whileWaiting()
    {
        TestHttpServer server;
        server.hold = true;
        server.response = TestHttpServer::ok(twelveLines + running);
        MainFormFixture f;
        QVERIFY(f.showActive());
        f.form->VersionFileUrl = server.url().toString();
        f.form->MMNewItemClick();

        bool busyCursor = false;
        qint64 secondCheckMs = -1;
        QTimer meanwhile;
        connect(&meanwhile, &QTimer::timeout, [&] {
            if (server.requests.isEmpty())
                return;
            meanwhile.stop();
            busyCursor = QGuiApplication::overrideCursor()
                && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
            QVERIFY(f.form->HTTPUpdate->busy());
            QTest::keyClick(f.form.get(), Qt::Key_F2);
            // Should a second check start after all, it ends too, and the counts show it.
            QTimer::singleShot(3000, &server.server, [&] { server.release(); });
            QElapsedTimer clock;
            clock.start();
            f.form->MMUpdatesItemClick();
            f.form->MMUpdatesItem->trigger();
            secondCheckMs = clock.elapsed();
            server.release();
        });
        meanwhile.start(10);

        verifyBox(check(*f.form, QMessageBox::Ok), UpToDate);
        QVERIFY(busyCursor);
        QVERIFY2(
            secondCheckMs >= 0 && secondCheckMs < 1000, qPrintable(QString::number(secondCheckMs)));
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(f.form->FGameOver, GameRunning);

        // Once it is over, the command works again.
        verifyBox(check(*f.form, QMessageBox::Ok), UpToDate);
        QCOMPARE(server.requests.size(), 2);
    }

    // A connect that never completes fails after the 10 s connect time-out, with the cursor back.
    void connectNeverCompletes()
    {
        HangingListener listener;
        MainFormFixture f;
        f.form->VersionFileUrl = listener.url().toString();
        QElapsedTimer clock;
        clock.start();
        const BoxSeen seen = check(*f.form, QMessageBox::Ok, 20000);
        const qint64 elapsed = clock.elapsed();
        verifyBox(seen, Failure);
        QVERIFY2(elapsed >= 9900 && elapsed < 14000, qPrintable(QString::number(elapsed)));
    }

    // Without the network module the check ends in the failure box.
    void moduleMissing()
    {
        TestHttpServer server;
        server.response = TestHttpServer::ok(twelveLines + running);
        MainFormFixture f;
        f.form->VersionFileUrl = server.url().toString();
        SetNetworkModule(QStringLiteral("/nonexistent/libstakko_network.so"));
        const BoxSeen seen = check(*f.form, QMessageBox::Ok);
        SetNetworkModule(QString());
        verifyBox(seen, Failure);
        QCOMPARE(server.requests.size(), 0);
    }
};

STAKKO_TEST(UpdatesTest)
#include "tst_updates.moc"
