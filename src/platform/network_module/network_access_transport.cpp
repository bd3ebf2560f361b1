// SPDX-License-Identifier: GPL-3.0-or-later
// The network module: the connection of HttpClient over one QTcpSocket, with no proxy, made on
// the first request. It only moves bytes; the request and the reading of the reply are the
// client's.
#include "http_transport.h"

#include <QNetworkProxy>
#include <QTcpSocket>
#include <utility>

namespace {

class SocketTransport : public HttpTransport
{
public:
    explicit SocketTransport(QObject *owner) : m_owner(owner) { }
    ~SocketTransport() override { close(); }

    void open(const QString &host, quint16 port, const QByteArray &request, Events events) override
    {
        close();
        m_events = std::move(events);
        m_unsent = request.size();
        m_socket = new QTcpSocket(m_owner);
        m_socket->setProxy(QNetworkProxy::NoProxy);
        // Qt reads no more from the system than this until it has been taken.
        m_socket->setReadBufferSize(PieceBytes);
        QTcpSocket *socket = m_socket;
        QObject::connect(
            socket, &QTcpSocket::connected, socket, [socket, request] { socket->write(request); });
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this](qint64 bytes) {
            m_unsent -= bytes;
            if (m_unsent == 0 && m_events.sent)
                m_events.sent();
        });
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this] { deliver(); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this] { end(false); });
        QObject::connect(
            socket, &QTcpSocket::errorOccurred, socket, [this](QAbstractSocket::SocketError error) {
                // A peer that closes after its reply is how a reply may end; the disconnection
                // follows and says so.
                if (error != QAbstractSocket::RemoteHostClosedError)
                    end(true);
            });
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
