// SPDX-License-Identifier: GPL-3.0-or-later
// HttpClient: the game's HTTP client, one blocking-style HTTP/1.1 GET that keeps the program's
// events flowing while it waits. It writes the request and reads the reply itself, as the reply
// arrives and within a fixed limit; the connection lives in the network module
// (http_transport.h), loaded on the first request.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

class HttpTransport;

class HttpClient : public QObject
{
    Q_OBJECT

public:
    explicit HttpClient(QObject *parent = nullptr);
    ~HttpClient() override;

    // GET over HTTP/1.1 of an http:// or https:// address, through the proxy the system names
    // for it. The request holds what HTTP needs and the game's two fixed headers, nothing else:
    // the request line, Host, User-Agent and Accept (no cookies, no language, no encodings; to a
    // forwarding proxy that needs them, its credentials). Redirects are not followed. Returns the
    // body when the server answers with a 2xx status and the reply is whole by its framing (its
    // Content-Length bytes or its last chunk); nothing when the connection is not made and the
    // request sent within the connect time-out, when it breaks, when the body is cut short of its
    // framing (a reset among the ways) or has no framing but the end of the connection (which
    // cannot be told from a reset), when the status is anything else (a redirect included), and
    // as soon as the reply, headers included, passes MaxReplyBytes (a reply whose headers never
    // end among them). The wait for the reply itself is not limited.
    // Nothing, too, when the network module cannot be loaded. The reply is read piece by piece
    // as it arrives; while it waits, a local event loop runs, so windows repaint and take input,
    // and the caller must expect its own handlers to run meanwhile. The wait ends, with nothing,
    // when the application quits. The connection is closed before it returns.
    std::optional<QByteArray> get(const QUrl &url);

    // Closes the connection, if one is still open.
    void disconnectFromHost();

    // True while get() waits.
    bool busy() const { return m_busy; }

    // The connect time-out, ConnectTimeoutMs unless changed.
    void setConnectTimeout(int ms) { m_connectTimeoutMs = ms; }
    int connectTimeout() const { return m_connectTimeoutMs; }

    static constexpr int ConnectTimeoutMs = 10000;
    static constexpr char UserAgent[] = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)";
    static constexpr char Accept[] = "text/html, */*";
    // Far above any version file (a few hundred bytes).
    static constexpr qint64 MaxReplyBytes = 64 * 1024;

private:
    // Loaded and made on first use, so that nothing of the network stack is read or set up before
    // it is needed.
    std::unique_ptr<HttpTransport> m_transport;
    bool m_busy = false;
    int m_connectTimeoutMs = ConnectTimeoutMs;
};

// Test hook: names the network module to load instead of the one beside the program or installed
// with it (empty: those again), for clients that have not made their first request yet.
void SetNetworkModule(const QString &fileName);
