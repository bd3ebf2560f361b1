// SPDX-License-Identifier: GPL-3.0-or-later
// The network module: the connection of HttpClient over one QTcpSocket, or a QSslSocket for
// https://, made on the first request, through the proxy the system names for the address. It
// only moves bytes; the request and the reading of the reply are the client's.
#include "services/net/http_transport.h"

#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QSslSocket>
#include <QTcpSocket>
#include <utility>

namespace {

// The proxy the system names for url (the first it gives), or none.
QNetworkProxy systemProxyFor(const QUrl &url)
{
    const QList<QNetworkProxy> proxies
        = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
    return proxies.value(0, QNetworkProxy(QNetworkProxy::NoProxy));
}

class SocketTransport : public HttpTransport
{
public:
    explicit SocketTransport(QObject *owner) : m_owner(owner) { }
    ~SocketTransport() override { close(); }

    void open(const QUrl &url, const Request &makeRequest, Events events) override
    {
        close();
        m_events = std::move(events);
        const bool tls = url.scheme() == u"https";
        QString host = url.host();
        quint16 port = quint16(url.port(tls ? 443 : 80));
        Route route;
        QNetworkProxy proxy = systemProxyFor(url);
        QNetworkProxy socketProxy(QNetworkProxy::NoProxy);
        switch (proxy.type()) {
        case QNetworkProxy::HttpProxy:
        case QNetworkProxy::HttpCachingProxy:
            if (!tls) {
                // The proxy takes the request for the whole address and forwards it.
                route.forwarded = true;
                if (!proxy.user().isEmpty())
                    route.proxyAuthorization
                        = "Basic " + (proxy.user() + u':' + proxy.password()).toUtf8().toBase64();
                host = proxy.hostName();
                port = proxy.port();
            } else {
                // A tunnel to the server (CONNECT), inside which TLS runs end to end.
                proxy.setType(QNetworkProxy::HttpProxy);
                socketProxy = proxy;
            }
            break;
        case QNetworkProxy::Socks5Proxy:
            socketProxy = proxy;
            break;
        default:
            break;
        }
        const QByteArray request = makeRequest(route);
        m_unsent = request.size();

        QSslSocket *secure = tls ? new QSslSocket(m_owner) : nullptr;
        m_socket = secure ? secure : new QTcpSocket(m_owner);
        m_socket->setProxy(socketProxy);
        // Qt reads no more from the system than this until it has been taken.
        m_socket->setReadBufferSize(PieceBytes);
        QTcpSocket *socket = m_socket;
        const auto send = [socket, request] { socket->write(request); };
        if (secure)
            QObject::connect(secure, &QSslSocket::encrypted, socket, send);
        else
            QObject::connect(socket, &QTcpSocket::connected, socket, send);
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this](qint64 bytes) {
            m_unsent -= bytes;
            if (m_unsent == 0 && m_events.sent)
                m_events.sent();
        });
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this] { deliver(); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this] { end(false); });
        QObject::connect(
            socket, &QTcpSocket::errorOccurred, socket, [this](QAbstractSocket::SocketError error) {
                // A peer that closes (or resets: Qt tells them apart no more than that) is told by
                // the disconnection that follows; what the reply needed is the client's to say.
                if (error != QAbstractSocket::RemoteHostClosedError)
                    end(true);
            });
        // A certificate that does not check out ends the handshake with an error (reported
        // above); nothing is ignored.
        if (secure)
            secure->connectToHostEncrypted(host, port);
        else
            m_socket->connectToHost(host, port);
    }

    void close() override
    {
        m_events = {};
        if (!m_socket)
            return;
        QTcpSocket *socket = std::exchange(m_socket, nullptr);
        QObject::disconnect(socket, nullptr, nullptr, nullptr);
        socket->abort();
        // It may be the sender of the signal being handled: it goes once control is back in the
        // event loop.
        socket->deleteLater();
    }

private:
    // Hands over what has arrived, one piece at a time; the receiver may close meanwhile.
    void deliver()
    {
        while (m_socket && m_events.received && m_socket->bytesAvailable() > 0) {
            const QByteArray piece = m_socket->read(PieceBytes);
            if (piece.isEmpty())
                break;
            m_events.received(piece);
        }
    }

    void end(bool broken)
    {
        deliver();
        if (!m_socket || !m_events.closed)
            return;
        const auto closed = std::move(m_events.closed);
        m_events = {};
        closed(broken);
    }

    QObject *m_owner;
    // A child of the owner, which outlives this transport.
    QTcpSocket *m_socket = nullptr;
    Events m_events;
    qint64 m_unsent = 0;
};

} // namespace

extern "C" Q_DECL_EXPORT HttpTransport *stakkoMakeHttpTransport(QObject *owner)
{
    return new SocketTransport(owner);
}
