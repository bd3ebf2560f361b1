// SPDX-License-Identifier: GPL-3.0-or-later
// HttpClient against servers the test starts on 127.0.0.1: the request it sends and nothing more,
// how it reads each form of reply, what counts as success and as whole (a reset among the ways a
// reply ends), the limit on what it reads, the system's proxy and not the program's, https://
// with a certificate the test makes and trusts, the connect time-out and the wait that keeps
// events flowing.
#include "process_memory.h"
#include "services/net/http_client.h"
#include "test_http_server.h"
#include "test_registry.h"

#include <QAbstractSocket>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkProxy>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
const QByteArray versionFile = QByteArray("0.1\r\n").repeated(12) + "3.57\r\n";

// A certificate for 127.0.0.1 and its key, made by openssl for this run; an empty configuration
// when openssl is missing or fails.
QSslConfiguration serverCertificate(const QTemporaryDir &dir)
{
    const QString cert = dir.filePath(QStringLiteral("cert.pem"));
    const QString key = dir.filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
        {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
            QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
            QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
            QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
            QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"), key,
            QStringLiteral("-out"), cert});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        return {};
    QFile certFile(cert), keyFile(key);
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
        return {};
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(&certFile));
    configuration.setPrivateKey(QSslKey(&keyFile, QSsl::Ec));
    return configuration;
}

// Sets an environment variable for the life of the object, restoring what was there.
class ScopedEnv
{
public:
    ScopedEnv(const char *name, const QByteArray &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};
} // namespace

class HttpClientTest : public QObject
{
    Q_OBJECT

private slots:
    // One GET over HTTP/1.1 with what HTTP needs and the game's two fixed headers: the request
    // line, Host, User-Agent and Accept, and nothing else (no cookies, language or encodings).
    void request()
    {
        TestHttpServer server;
        server.response = TestHttpServer::ok("line\r\n");
        HttpClient client;
        const auto body = client.get(server.url());
        QVERIFY(body);
        QCOMPARE(*body, QByteArray("line\r\n"));
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(server.requestLine(0), QByteArray("GET /version.dat HTTP/1.1"));
        QCOMPARE(server.headerNames(0), QList<QByteArray>({"Host", "User-Agent", "Accept"}));
        QCOMPARE(server.header(0, "Host"),
            QByteArray("127.0.0.1:") + QByteArray::number(server.server.serverPort()));
        QCOMPARE(server.header(0, "User-Agent"),
            QByteArray("Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)"));
        QCOMPARE(server.header(0, "Accept"), QByteArray("text/html, */*"));
        QVERIFY(server.requests[0].endsWith("\r\n\r\n"));
        QCOMPARE(server.requests[0].count("\r\n"), 5);

        // A query goes with the path; an address without a path asks for "/".
        QVERIFY(client.get(server.url("/version.dat?x=1%202")));
        QCOMPARE(server.requestLine(1), QByteArray("GET /version.dat?x=1%202 HTTP/1.1"));
        QVERIFY(client.get(
            QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.server.serverPort()))));
        QCOMPARE(server.requestLine(2), QByteArray("GET / HTTP/1.1"));
    }

    // Only http:// and https:// addresses are asked for.
    void otherSchemes()
    {
        TestHttpServer server;
        HttpClient client;
        QUrl url = server.url();
        url.setScheme(QStringLiteral("ftp"));
        QVERIFY(!client.get(url));
        QVERIFY(!client.get(QUrl(QStringLiteral("file:///etc/hostname"))));
        QCOMPARE(server.requests.size(), 0);
    }

    // https:// against a server whose certificate the test makes: refused while the certificate
    // is not trusted, or names another host; read, with the same request, once the test trusts
    // it (added to the process's default TLS configuration, which the network module's sockets
    // start from).
    void https()
    {
        QTemporaryDir dir;
        const QSslConfiguration tls = serverCertificate(dir);
        if (tls.localCertificate().isNull())
            QSKIP("openssl could not make a certificate");
        TestHttpServer server(&tls);
        server.response = TestHttpServer::ok(versionFile);
        HttpClient client;
        QVERIFY(server.url().toString().startsWith(u"https://127.0.0.1:"));
        QVERIFY(!client.get(server.url()));

        const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusting = before;
        trusting.addCaCertificate(tls.localCertificate());
        QSslConfiguration::setDefaultConfiguration(trusting);
        const auto body = client.get(server.url());
        QUrl otherName = server.url();
        otherName.setHost(QStringLiteral("localhost"));
        const bool otherNameRead = client.get(otherName).has_value();
        QSslConfiguration::setDefaultConfiguration(before);

        QVERIFY(body);
        QCOMPARE(*body, versionFile);
        QVERIFY(!otherNameRead);
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(server.requestLine(0), QByteArray("GET /version.dat HTTP/1.1"));
        QCOMPARE(server.headerNames(0), QList<QByteArray>({"Host", "User-Agent", "Accept"}));
        QCOMPARE(server.header(0, "Host"),
            QByteArray("127.0.0.1:") + QByteArray::number(server.server.serverPort()));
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
        HttpClient client;
        QCOMPARE(client.get(server.url()).has_value(), succeeds);
        QCOMPARE(server.requests.size(), 1); // nothing followed
    }

    // A refused connection and a connection closed without a reply are failures.
    void brokenConnections()
    {
        HttpClient client;
        QVERIFY(!client.get(refusedUrl()));
        TestHttpServer server;
        server.closeWithoutReply = true;
        QVERIFY(!client.get(server.url()));
    }

    // Each way a reply can be framed reads as its body; a reply cut short of its framing, or not
    // an HTTP reply at all, is a failure.
    void replyForms_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QByteArray>("body");
        const QByteArray head = "HTTP/1.1 200 OK\r\n";
        QTest::newRow("length") << TestHttpServer::ok(versionFile) << true << versionFile;
        QTest::newRow("chunked") << QByteArray(head
            + "Transfer-Encoding: chunked\r\n\r\n5;x=y\r\n0.1\r\n\r\nA\r\n0.1\r\n0.1\r\n"
              "\r\n0\r\nX-Trailer: 1\r\n\r\n")
                                 << true << QByteArray("0.1\r\n").repeated(3);
        // Qt's sockets report a reset as they report an orderly close: a body that only the end
        // of the connection frames could be cut anywhere.
        QTest::newRow("to the end of the connection")
            << QByteArray(head + "\r\n" + versionFile) << false << QByteArray();
        QTest::newRow("encoded, not in chunks")
            << QByteArray(head + "Transfer-Encoding: gzip\r\n\r\n" + versionFile) << false
            << QByteArray();
        QTest::newRow("HTTP/1.0, LF line ends")
            << QByteArray("HTTP/1.0 200 OK\nContent-Length: 3\n\nabc") << true << QByteArray("abc");
        QTest::newRow("interim reply first")
            << QByteArray("HTTP/1.1 100 Continue\r\n\r\n" + TestHttpServer::ok("x")) << true
            << QByteArray("x");
        QTest::newRow("204, no body")
            << TestHttpServer::reply("204 No Content", "") << true << QByteArray();
        QTest::newRow("length beyond what came")
            << QByteArray(head + "Content-Length: 9\r\n\r\nabc") << false << QByteArray();
        QTest::newRow("chunk cut short")
            << QByteArray(head + "Transfer-Encoding: chunked\r\n\r\n9\r\nabc") << false
            << QByteArray();
        QTest::newRow("chunks without their end")
            << QByteArray(head + "Transfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n") << false
            << QByteArray();
        QTest::newRow("chunk size not hex")
            << QByteArray(head + "Transfer-Encoding: chunked\r\n\r\nzz\r\nabc\r\n0\r\n\r\n")
            << false << QByteArray();
        QTest::newRow("two lengths")
            << QByteArray(head + "Content-Length: 1\r\nContent-Length: 2\r\n\r\nab") << false
            << QByteArray();
        QTest::newRow("headers without their end")
            << QByteArray(head + "Server: x\r\n") << false << QByteArray();
        QTest::newRow("not HTTP") << QByteArray("SSH-2.0-OpenSSH\r\n\r\n") << false << QByteArray();
    }
    void replyForms()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, succeeds);
        QFETCH(QByteArray, body);
        TestHttpServer server;
        server.response = reply;
        HttpClient client;
        const auto got = client.get(server.url());
        QCOMPARE(got.has_value(), succeeds);
        if (succeeds)
            QCOMPARE(*got, body);
    }

    // A reset ends a reply as a failure unless its framing had ended it: the Content-Length
    // bytes or the last chunk were in before it.
    void resets_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("succeeds");
        const QByteArray head = "HTTP/1.1 200 OK\r\n";
        const QByteArray cut = versionFile.left(versionFile.size() - 4); // line 12 reads "3."
        QTest::newRow("inside a body to the end of the connection")
            << QByteArray(head + "\r\n" + cut) << false;
        QTest::newRow("inside a body of a given length") << QByteArray(
            head + "Content-Length: " + QByteArray::number(versionFile.size()) + "\r\n\r\n" + cut)
                                                         << false;
        QTest::newRow("before the last chunk") << QByteArray(head
            + "Transfer-Encoding: chunked\r\n\r\n" + QByteArray::number(cut.size(), 16) + "\r\n"
            + cut + "\r\n") << false;
        QTest::newRow("inside the headers") << QByteArray(head + "Content-Le") << false;
        QTest::newRow("after the whole length")
            << QByteArray(head + "Content-Length: 3\r\n\r\nabc") << true;
        QTest::newRow("after the last chunk")
            << QByteArray(head + "Transfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n") << true;
    }
    void resets()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, succeeds);
        TestHttpServer server;
        server.response = reply;
        server.resetAfterResponse = true;
        HttpClient client;
        QCOMPARE(client.get(server.url()).has_value(), succeeds);
        QCOMPARE(server.requests.size(), 1);
    }

    // A reply of up to MaxReplyBytes, headers included, is read; one byte more is a failure.
    void replyLimit()
    {
        QCOMPARE(HttpClient::MaxReplyBytes, 64 * 1024);
        TestHttpServer server;
        qsizetype body = HttpClient::MaxReplyBytes;
        while (TestHttpServer::ok(QByteArray(body, 'a')).size() > HttpClient::MaxReplyBytes)
            --body;
        server.response = TestHttpServer::ok(QByteArray(body, 'a'));
        QCOMPARE(server.response.size(), HttpClient::MaxReplyBytes);
        HttpClient client;
        QVERIFY(client.get(server.url()));
        server.response = TestHttpServer::ok(QByteArray(body + 1, 'a'));
        QVERIFY(!client.get(server.url()));
    }

    // Hostile replies: huge, endless, or headers that never end. Each fails as soon as it
    // passes the limit (one with no framing but the connection, as soon as its head is read),
    // without reading the rest (the server could send only a little of it),
    // while events keep flowing; the test prints the longest pause of the event loop and the
    // memory the process took at most meanwhile.
    void hostileReplies_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("piece");
        const qint64 mb300 = 300 * 1000 * 1000;
        QTest::newRow("300 MB, length given")
            << "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(mb300) + "\r\n\r\n"
            << QByteArray(64 * 1024, 'a');
        QTest::newRow("300 MB to the end of the connection")
            << QByteArray("HTTP/1.1 200 OK\r\n\r\n") << QByteArray(64 * 1024, 'a');
        QTest::newRow("endless chunks")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n")
            << "10000\r\n" + QByteArray(0x10000, 'a') + "\r\n";
        QTest::newRow("endless small chunks")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n")
            << QByteArray("1\r\na\r\n").repeated(4096);
        QTest::newRow("endless headers") << QByteArray("HTTP/1.1 200 OK\r\n")
                                         << QByteArray("X-Pad: aaaaaaaa\r\n").repeated(4096);
        QTest::newRow("one endless header line")
            << QByteArray("HTTP/1.1 200 OK\r\nX-Pad: ") << QByteArray(64 * 1024, 'a');
    }
    void hostileReplies()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, piece);
        const qint64 total = 300 * 1000 * 1000;
        TestHttpServer server;
        server.response = head;
        server.stream = [&](qint64 sent) { return sent < total ? piece : QByteArray(); };
        HttpClient client;

        qint64 longestPauseMs = 0;
        QElapsedTimer sinceTick;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        connect(&ticker, &QTimer::timeout,
            [&] { longestPauseMs = qMax(longestPauseMs, sinceTick.restart()); });
        const qint64 before = StatusKiB("VmRSS:");
        QVERIFY(ResetPeakMemory());
        ticker.start(5);
        sinceTick.start();
        QElapsedTimer clock;
        clock.start();
        const auto body = client.get(server.url());
        const qint64 elapsed = clock.elapsed();
        ticker.stop();
        const qint64 peakGrowthKiB = StatusKiB("VmHWM:") - before;
        qInfo("%s: failed after %lld ms, the server sent %lld bytes; longest pause of the event "
              "loop %lld ms; peak memory %lld KiB above the start",
            QTest::currentDataTag(), elapsed, server.streamed, longestPauseMs, peakGrowthKiB);

        QVERIFY(!body);
        QVERIFY(!server.streamEnded);
        QVERIFY2(server.streamed < total / 10, qPrintable(QString::number(server.streamed)));
        // Bounds far from what reading it all would take (hundreds of megabytes, seconds), and
        // far above what a machine under load shows.
        QVERIFY2(peakGrowthKiB < 32 * 1024, qPrintable(QString::number(peakGrowthKiB)));
        QVERIFY2(longestPauseMs < 1000, qPrintable(QString::number(longestPauseMs)));
    }

    // A cookie the server sets never goes back.
    void noCookies()
    {
        TestHttpServer server;
        server.response = TestHttpServer::reply("200 OK", "a", "Set-Cookie: visit=7; Path=/\r\n");
        HttpClient client;
        QVERIFY(client.get(server.url()));
        QVERIFY(client.get(server.url()));
        QCOMPARE(server.requests.size(), 2);
        QVERIFY(server.header(0, "Cookie").isNull());
        QVERIFY(server.header(1, "Cookie").isNull());
    }

    // The proxy the system names (http_proxy, as desktops set it) takes the request for the
    // whole address, with the game's headers and the proxy's credentials; no_proxy is heeded.
    void systemProxy()
    {
        TestHttpServer server, proxy;
        proxy.response = TestHttpServer::ok(versionFile);
        HttpClient client;
        std::optional<QByteArray> body, bypassed;
        {
            const ScopedEnv http("http_proxy",
                "http://player:se%20cret@127.0.0.1:"
                    + QByteArray::number(proxy.server.serverPort()));
            body = client.get(server.url());
            const ScopedEnv none("no_proxy", "127.0.0.1");
            bypassed = client.get(server.url());
        }
        QVERIFY(body);
        QCOMPARE(*body, versionFile);
        QCOMPARE(proxy.requests.size(), 1);
        QCOMPARE(proxy.requestLine(0), "GET " + server.url().toEncoded() + " HTTP/1.1");
        QCOMPARE(proxy.headerNames(0),
            QList<QByteArray>({"Host", "User-Agent", "Accept", "Proxy-Authorization"}));
        QCOMPARE(proxy.header(0, "Host"),
            QByteArray("127.0.0.1:") + QByteArray::number(server.server.serverPort()));
        QCOMPARE(proxy.header(0, "Proxy-Authorization"),
            "Basic " + QByteArray("player:se cret").toBase64());
        QVERIFY(bypassed);
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(server.headerNames(0), QList<QByteArray>({"Host", "User-Agent", "Accept"}));
    }

    // A proxy set for the whole application is not used.
    void noProxy()
    {
        TestHttpServer server;
        const QUrl dead = refusedUrl();
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, dead.host(), quint16(dead.port())));
        HttpClient client;
        const bool ok = client.get(server.url()).has_value();
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        QVERIFY(ok);
        QCOMPARE(server.requests.size(), 1);
    }

    // A connect that never completes fails once the connect time-out has passed.
    void connectTimeOut()
    {
        HangingListener listener;
        HttpClient client;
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
        HttpClient client;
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

    // The connection is made on the first request, not before, and closed once the reply is
    // read.
    void connectionMadeOnFirstUse()
    {
        HttpClient client;
        QVERIFY(!client.findChild<QAbstractSocket *>());
        TestHttpServer server;
        server.hold = true;
        bool socketMeanwhile = false;
        QTimer::singleShot(200, &server.server, [&] {
            socketMeanwhile = client.findChild<QAbstractSocket *>() != nullptr;
            server.release();
        });
        QVERIFY(client.get(server.url()));
        QVERIFY(socketMeanwhile);
        QTRY_VERIFY(!client.findChild<QAbstractSocket *>());
    }

    // Without the network module every request fails, sending nothing; once the module is found
    // again, the same client works.
    void moduleMissing()
    {
        TestHttpServer server;
        HttpClient client;
        SetNetworkModule(QStringLiteral("/nonexistent/libstakko_network.so"));
        const bool gotWithout = client.get(server.url()).has_value();
        const bool busyAfter = client.busy();
        SetNetworkModule(QString());
        QVERIFY(!gotWithout);
        QVERIFY(!busyAfter);
        QCOMPARE(server.requests.size(), 0);
        QVERIFY(!client.findChild<QAbstractSocket *>());
        client.disconnectFromHost();
        QVERIFY(client.get(server.url()));
        QCOMPARE(server.requests.size(), 1);
    }
};

STAKKO_TEST(HttpClientTest)
#include "tst_http_client.moc"
