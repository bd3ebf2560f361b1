// SPDX-License-Identifier: GPL-3.0-or-later
// The network side of HttpClient: one TCP connection that sends a request and hands over the
// reply's bytes as they arrive. The program's own libraries never link Qt Network: a small module
// built beside the game implements this and is loaded at run time, on the first request, so that
// none of the network stack is read before it is needed and none of it delays the first frame.
// What is sent and how the reply is read is HttpClient's work.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

class QObject;

class HttpTransport
{
public:
    // What the connection reports, on the event loop of the thread that opened it.
    struct Events
    {
        std::function<void()> sent; // the request has been handed to the system whole
        std::function<void(QByteArrayView)> received; // the next piece of the reply
        std::function<void(bool broken)> closed; // the peer ended the connection, or it failed
    };

    virtual ~HttpTransport() = default;

    // Connects to host:port directly (no proxy), sends request once connected, then reports.
    // The reply is read in pieces of at most PieceBytes, each when it arrives, so that nothing
    // the peer sends piles up unread. Closes any connection opened before.
    virtual void open(const QString &host, quint16 port, const QByteArray &request, Events events)
        = 0;
    // Closes the connection, if one is open; no event is reported after this.
    virtual void close() = 0;

    static constexpr qint64 PieceBytes = 16 * 1024;
};

// The module's one entry point, looked up by this name: a new transport whose network objects,
// made on its first connection, are children of `owner`. The caller owns the transport and
// deletes it before `owner` goes.
using MakeHttpTransport = HttpTransport *(*)(QObject *owner);
inline constexpr char MakeHttpTransportSymbol[] = "stakkoMakeHttpTransport";
