// SPDX-License-Identifier: GPL-3.0-or-later
// Local servers for the HTTP tests, on 127.0.0.1: a small HTTP server, plain or over TLS, that
// records each request and answers with a fixed reply (or holds it back until released, or ends
// it with a reset), optionally followed by a stream of bytes made as the client takes them (a
// reply of any size, or one that never ends); a port that refuses every connection; and a
// listener whose accept queue is full, so that a connect to it never completes.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <arpa/inet.h>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

class TestHttpServer
{
public:
    // Over TLS with this configuration (its certificate and key) when one is given.
    explicit TestHttpServer(const QSslConfiguration *tls = nullptr)
        : m_server(tls ? new QSslServer : new QTcpServer), server(*m_server), m_tls(tls != nullptr)
    {
        if (tls)
            static_cast<QSslServer &>(server).setSslConfiguration(*tls);
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, &server, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                socket->setParent(&server);
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    buffer->append(socket->readAll());
                    if (!buffer->contains("\r\n\r\n"))
                        return;
                    requests.append(*buffer);
                    buffer->clear();
                    if (hold)
                        held.append(socket);
                    else
                        answer(socket);
                });
            }
        });
    }

    // A whole reply with a status line, the body's length and "Connection: close".
    static QByteArray reply(
        const QByteArray &status, const QByteArray &body, const QByteArray &headers = {})
    {
        return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size())
            + "\r\nConnection: close\r\n" + headers + "\r\n" + body;
    }
    static QByteArray ok(const QByteArray &body) { return reply("200 OK", body); }

    QUrl url(const QString &path = QStringLiteral("/version.dat")) const
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                        .arg(m_tls ? "https" : "http")
                        .arg(server.serverPort())
                        .arg(path));
    }

    // Answers the requests held back so far.
    void release()
    {
        hold = false;
        for (const QPointer<QTcpSocket> &socket : std::exchange(held, {}))
            if (socket)
                answer(socket);
    }

    // The names of the headers of request i, in their order.
    QList<QByteArray> headerNames(int i) const
    {
        QList<QByteArray> names;
        const QList<QByteArray> lines = requests.value(i).split('\n');
        for (const QByteArray &line : lines.mid(1)) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                names.append(line.left(colon).trimmed());
        }
        return names;
    }

    // The value of a header of request i, or a null array when it is not there.
    QByteArray header(int i, const QByteArray &name) const
    {
        for (const QByteArray &line : requests.value(i).split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
                return line.mid(colon + 1).trimmed();
        }
        return {};
    }
    QByteArray requestLine(int i) const { return requests.value(i).split('\r').value(0); }

private:
    std::unique_ptr<QTcpServer> m_server;

public:
    QTcpServer &server;
    QByteArray response = ok("");
    // What follows the response: stream(n) gives the next piece once n bytes of it are sent, and
    // an empty piece ends the reply. Pieces are made only as the client takes them.
    std::function<QByteArray(qint64 sent)> stream;
    bool hold = false; // hold replies back until release()
    bool closeWithoutReply = false;
    bool resetAfterResponse = false; // end the connection with a reset once the response is out
    QList<QByteArray> requests;
    QList<QPointer<QTcpSocket>> held;
    qint64 streamed = 0; // bytes of the stream handed to the system, all connections
    bool streamEnded = false; // the last stream ran to its end

private:
    const bool m_tls;

    void answer(QTcpSocket *socket)
    {
        if (resetAfterResponse) {
            socket->write(response);
            socket->flush();
            // A zero linger time makes the close a reset (RST) instead of an orderly end (FIN).
            const linger now {1, 0};
            ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
            socket->abort();
            return;
        }
        if (closeWithoutReply || !stream) {
            if (!closeWithoutReply)
                socket->write(response);
            socket->disconnectFromHost();
            return;
        }
        socket->write(response);
        streamEnded = false;
        auto sent = std::make_shared<qint64>(0);
        auto more = [this, socket, sent] {
            while (socket->state() == QAbstractSocket::ConnectedState
                && socket->bytesToWrite() < 64 * 1024) {
                const QByteArray piece = stream(*sent);
                if (piece.isEmpty()) {
                    streamEnded = true;
                    socket->disconnectFromHost();
                    return;
                }
                socket->write(piece);
                *sent += piece.size();
                streamed += piece.size();
            }
        };
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
        more();
    }
};

// A port on 127.0.0.1 where nothing listens: connects are refused at once.
inline QUrl refusedUrl()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/version.dat").arg(port));
}

// A listener that never accepts, with its accept queue filled by connections of its own: further
// connects to it stay unanswered.
class HangingListener
{
public:
    HangingListener()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
        ::listen(m_fd, 0);
        ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &length);
        m_port = ntohs(address.sin_port);
        for (int i = 0; i < 3; ++i) {
            const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(filler, reinterpret_cast<sockaddr *>(&address), sizeof address);
            m_fillers.append(filler);
        }
    }
    ~HangingListener()
    {
        for (int filler : m_fillers)
            ::close(filler);
        ::close(m_fd);
    }
    HangingListener(const HangingListener &) = delete;
    HangingListener &operator=(const HangingListener &) = delete;

    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/version.dat").arg(m_port)); }

private:
    int m_fd = -1;
    quint16 m_port = 0;
    QList<int> m_fillers;
};
