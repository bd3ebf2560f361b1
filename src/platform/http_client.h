// THttpClient: the game's HTTP client, one blocking-style GET over QNetworkAccessManager that keeps
// the program's events flowing while it waits. The network side lives in the network module
// (http_transport.h), loaded on the first request.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

class HttpTransport;

class THttpClient : public QObject
{
    Q_OBJECT

public:
    explicit THttpClient(QObject *parent = nullptr);
    ~THttpClient() override;

    // GET over HTTP/1.1 with the fixed User-Agent and Accept headers, cookies kept in the
    // client's jar, no proxy and redirects not followed. Returns the body when the server answers
    // with a 2xx status; nothing when the connection is not made within the connect time-out,
    // breaks, or the status is anything else (a redirect included). The wait for the reply itself
    // is not limited. Nothing, too, when the network module cannot be loaded. While it waits, a
    // local event loop runs, so windows repaint and take input; the caller must expect its own
    // handlers to run meanwhile.
    std::optional<QByteArray> get(const QUrl &url);

    // Closes the connections kept open for reuse.
    void disconnectFromHost();

    // True while get() waits.
    bool busy() const { return m_busy; }

    // The connect time-out, ConnectTimeoutMs unless changed.
    void setConnectTimeout(int ms) { m_connectTimeoutMs = ms; }
    int connectTimeout() const { return m_connectTimeoutMs; }

    static constexpr int ConnectTimeoutMs = 10000;
    static constexpr char UserAgent[] = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)";
    static constexpr char Accept[] = "text/html, */*";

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
