// THttpClient against servers the test starts on 127.0.0.1: the request it sends, what counts as
// success, the cookie jar, no proxy, the connect time-out and the wait that keeps events flowing.
#include "http_client.h"
#include "test_http_server.h"
#include "test_registry.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QTest>
#include <QTimer>

class HttpClientTest : public QObject
{
    Q_OBJECT

private slots:
    // One GET over HTTP/1.1 with exactly the game's User-Agent and Accept headers.
    void request()
    {
        TestHttpServer server;
        server.response = TestHttpServer::ok("line\r\n");
        THttpClient client;
        const auto body = client.get(server.url());
        QVERIFY(body);
        QCOMPARE(*body, QByteArray("line\r\n"));
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(server.requestLine(0), QByteArray("GET /version.dat HTTP/1.1"));
        QCOMPARE(server.header(0, "User-Agent"),
            QByteArray("Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)"));
        QCOMPARE(server.header(0, "Accept"), QByteArray("text/html, */*"));
    }

    // Only a 2xx status is a success; a redirect is not followed and is a failure.
    void status_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("200") << QByteArray("200 OK") << true;
        QTest::newRow("204") << QByteArray("204 No Content") << true;
        QTest::newRow("301") << QByteArray("301 Moved Permanently") << false;
        QTest::newRow("302") << QByteArray("302 Found") << false;
        QTest::newRow("304") << QByteArray("304 Not Modified") << false;
        QTest::newRow("404") << QByteArray("404 Not Found") << false;
        QTest::newRow("500") << QByteArray("500 Internal Server Error") << false;
    }
    void status()
    {
        QFETCH(QByteArray, status);
        QFETCH(bool, succeeds);
        TestHttpServer server;
        const QByteArray body = status.startsWith("204") || status.startsWith("304") ? "" : "x";
        server.response = TestHttpServer::reply(
            status, body, "Location: " + server.url("/elsewhere").toEncoded() + "\r\n");
        THttpClient client;
        QCOMPARE(client.get(server.url()).has_value(), succeeds);
        QCOMPARE(server.requests.size(), 1); // nothing followed
    }

    // A refused connection and a connection closed without a reply are failures.
    void brokenConnections()
    {
        THttpClient client;
        QVERIFY(!client.get(refusedUrl()));
        TestHttpServer server;
        server.closeWithoutReply = true;
        QVERIFY(!client.get(server.url()));
    }

    // A cookie the server sets goes back with the next request.
    void cookies()
    {
        TestHttpServer server;
        server.response = TestHttpServer::reply("200 OK", "a", "Set-Cookie: visit=7; Path=/\r\n");
        THttpClient client;
        QVERIFY(client.get(server.url()));
        QVERIFY(client.get(server.url()));
        QCOMPARE(server.requests.size(), 2);
        QVERIFY(server.header(0, "Cookie").isNull());
        QCOMPARE(server.header(1, "Cookie"), QByteArray("visit=7"));
    }

    // A proxy set for the whole application is not used.
    void noProxy()
    {
        TestHttpServer server;
        const QUrl dead = refusedUrl();
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, dead.host(), quint16(dead.port())));
        THttpClient client;
        const bool ok = client.get(server.url()).has_value();
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        QVERIFY(ok);
        QCOMPARE(server.requests.size(), 1);
    }

    // A connect that never completes fails once the connect time-out has passed.
    void connectTimeOut()
    {
        HangingListener listener;
        THttpClient client;
        QCOMPARE(client.connectTimeout(), 10000);
        client.setConnectTimeout(300);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!client.get(listener.url()));
        QVERIFY2(clock.elapsed() >= 290, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    }

    // Once the request is sent the time-out no longer counts: a slow reply still arrives. While
    // the client waits, events are handled and it reports itself busy.
    void slowReplyWhileEventsFlow()
    {
        TestHttpServer server;
        server.hold = true;
        server.response = TestHttpServer::ok("late");
        THttpClient client;
        client.setConnectTimeout(200);
        int ticks = 0;
        bool busyMeanwhile = false;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] {
            ++ticks;
            busyMeanwhile = client.busy();
        });
        ticker.start(20);
        QTimer::singleShot(700, &server.server, [&] { server.release(); });
        QVERIFY(!client.busy());
        const auto body = client.get(server.url());
        QVERIFY(body);
        QCOMPARE(*body, QByteArray("late"));
        QVERIFY(ticks >= 10);
        QVERIFY(busyMeanwhile);
        QVERIFY(!client.busy());
    }

    // The network stack is set up on the first request, not before.
    void managerMadeOnFirstUse()
    {
        THttpClient client;
        QVERIFY(!client.findChild<QNetworkAccessManager *>());
        TestHttpServer server;
        QVERIFY(client.get(server.url()));
        QVERIFY(client.findChild<QNetworkAccessManager *>());
    }

    // Without the network module every request fails, sending nothing; once the module is found
    // again, the same client works.
    void moduleMissing()
    {
        TestHttpServer server;
        THttpClient client;
        SetNetworkModule(QStringLiteral("/nonexistent/libstakko_network.so"));
        const bool gotWithout = client.get(server.url()).has_value();
        const bool busyAfter = client.busy();
        SetNetworkModule(QString());
        QVERIFY(!gotWithout);
        QVERIFY(!busyAfter);
        QCOMPARE(server.requests.size(), 0);
        QVERIFY(!client.findChild<QNetworkAccessManager *>());
        client.disconnectFromHost();
        QVERIFY(client.get(server.url()));
        QCOMPARE(server.requests.size(), 1);
    }
};

STAKKO_TEST(HttpClientTest)
#include "tst_http_client.moc"
