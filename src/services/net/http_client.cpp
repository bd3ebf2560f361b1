// SPDX-License-Identifier: GPL-3.0-or-later
// HttpClient: the request it writes, the reading of the reply as it arrives, the connect
// time-out and the local wait; the connection itself is the network module's.
#include "services/net/http_client.h"

#include "services/net/http_reply.h"
#include "services/net/http_transport.h"
#include "services/run_time_module.h"
#include "core/stakko_config.h"

#include <QEventLoop>
#include <QScopedValueRollback>
#include <QTimer>

namespace {
QString &networkModule()
{
    static QString fileName;
    return fileName;
}

// GET <target> HTTP/1.1 with Host, which HTTP/1.1 requires, and the game's two fixed headers;
// through a forwarding proxy the target is the whole address, with the proxy's credentials.
QByteArray requestFor(const QUrl &url, const HttpTransport::Route &route)
{
    const bool tls = url.scheme() == u"https";
    const int defaultPort = tls ? 443 : 80;
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port(defaultPort) != defaultPort)
        host += ':' + QByteArray::number(url.port());
    if (route.forwarded)
        target = url.scheme().toLatin1() + "://" + host + target;
    QByteArray request = "GET " + target + " HTTP/1.1\r\nHost: " + host
        + "\r\nUser-Agent: " + HttpClient::UserAgent + "\r\nAccept: " + HttpClient::Accept + "\r\n";
    if (!route.proxyAuthorization.isEmpty())
        request += "Proxy-Authorization: " + route.proxyAuthorization + "\r\n";
    return request + "\r\n";
}
} // namespace

void SetNetworkModule(const QString &fileName)
{
    networkModule() = fileName;
}

HttpClient::HttpClient(QObject *parent) : QObject(parent) { }

// The transport goes first; the network objects it made are children and go with this object.
HttpClient::~HttpClient() = default;

std::optional<QByteArray> HttpClient::get(const QUrl &url)
{
    const QScopedValueRollback busy(m_busy, true);
    if (!m_transport) {
        const auto make = reinterpret_cast<MakeHttpTransport>(
            ResolveModuleEntry(QString::fromLatin1(StakkoConfig::NetworkModuleFile),
                MakeHttpTransportSymbol, networkModule()));
        if (make)
            m_transport.reset(make(this));
        if (!m_transport)
            return std::nullopt;
    }
    if ((url.scheme() != u"http" && url.scheme() != u"https") || url.host().isEmpty())
        return std::nullopt;

    HttpReplyReader reader(MaxReplyBytes);
    QEventLoop loop;
    // The connect time-out counts until the request is on its way; the reply may then take as
    // long as the server needs.
    QTimer connectTimer;
    connectTimer.setSingleShot(true);
    connectTimer.setTimerType(Qt::PreciseTimer);
    bool timedOut = false;
    QObject::connect(&connectTimer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    HttpTransport::Events events;
    events.sent = [&connectTimer] { connectTimer.stop(); };
    events.received = [&reader, &loop](QByteArrayView bytes) {
        reader.feed(bytes);
        if (reader.state() != HttpReplyReader::State::Reading)
            loop.quit();
    };
    // However the connection ended, a reply its framing has not ended is cut.
    events.closed = [&reader, &loop](bool) {
        reader.end();
        loop.quit();
    };
    m_transport->open(
        url, [&url](const HttpTransport::Route &route) { return requestFor(url, route); },
        std::move(events));
    connectTimer.start(m_connectTimeoutMs);
    // The loop also ends when the application quits; an unfinished reply is then a failure.
    if (reader.state() == HttpReplyReader::State::Reading)
        loop.exec();
    m_transport->close();
    if (timedOut || reader.state() != HttpReplyReader::State::Done)
        return std::nullopt;
    return reader.body();
}

void HttpClient::disconnectFromHost()
{
    if (m_transport)
        m_transport->close();
}
