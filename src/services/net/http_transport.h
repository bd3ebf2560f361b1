// SPDX-License-Identifier: GPL-3.0-or-later
// The network side of HttpClient: one connection, plain (http://) or TLS (https://, the
// system's trusted certificates, the host name checked), straight to the server or through the
// proxy the system names for the address (http_proxy, https_proxy, no_proxy, as desktops set
// them), that sends a request and hands over the reply's bytes as they arrive. The program's own
// libraries never link Qt Network: a small module built beside the game implements this and is
// loaded at run time, on the first request, so that none of the network stack is read before it
// is needed and none of it delays the first frame. What is sent and how the reply is read is
// HttpClient's work.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QUrl>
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

    // How the request reaches the server: straight, or through a proxy that forwards it (an
    // http:// address through an HTTP proxy: the request names the whole address, and the
    // proxy's credentials when the system gives some). A tunnel through a proxy (https://, or a
    // SOCKS proxy) is straight as far as the request is concerned.
    struct Route
    {
        bool forwarded = false;
        QByteArray proxyAuthorization; // the value of Proxy-Authorization, or empty
    };
    using Request = std::function<QByteArray(const Route &)>;

    // Connects to the server of url (http or https, port 80 or 443 unless it names one) or to
    // its proxy, sends the request made for that route once the connection is ready, then
    // reports. The reply is read in pieces of at most PieceBytes, each when it arrives, so that
    // nothing the peer sends piles up unread. Closes any connection opened before.
    virtual void open(const QUrl &url, const Request &request, Events events) = 0;
    // Closes the connection, if one is open; no event is reported after this.
    virtual void close() = 0;

    static constexpr qint64 PieceBytes = 16 * 1024;
};

// The module's one entry point, looked up by this name: a new transport whose network objects,
// made on its first connection, are children of `owner`. The caller owns the transport and
// deletes it before `owner` goes.
using MakeHttpTransport = HttpTransport *(*)(QObject *owner);
inline constexpr char MakeHttpTransportSymbol[] = "stakkoMakeHttpTransport";
