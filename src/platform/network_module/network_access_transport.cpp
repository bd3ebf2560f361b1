// The network module: the GET of THttpClient over one QNetworkAccessManager (request settings, the
// connect time-out and the local wait), made on the first request.
#include "http_transport.h"

#include "http_client.h" // the request headers

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

namespace {

class NetworkAccessTransport : public HttpTransport
{
public:
    explicit NetworkAccessTransport(QObject *owner) : m_owner(owner) { }

    std::optional<QByteArray> get(const QUrl &url, int connectTimeoutMs) override
    {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        request.setAttribute(
            QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setTransferTimeout(0);
        request.setRawHeader("User-Agent", THttpClient::UserAgent);
        request.setRawHeader("Accept", THttpClient::Accept);

        std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(
            manager()->get(request), [](QNetworkReply *r) { r->deleteLater(); });

        // The connect time-out counts only until the request is on its way; the reply may then
        // take as long as the server needs.
        QTimer connectTimer;
        connectTimer.setSingleShot(true);
        connectTimer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&connectTimer, &QTimer::timeout, reply.get(), &QNetworkReply::abort);
        QObject::connect(reply.get(), &QNetworkReply::requestSent, &connectTimer, &QTimer::stop);

        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        connectTimer.start(connectTimeoutMs);
        if (!reply->isFinished())
            loop.exec();
        connectTimer.stop();

        // The loop also ends when the application quits; an unfinished reply is then a failure.
        if (!reply->isFinished()) {
            reply->abort();
            return std::nullopt;
        }
        if (reply->error() != QNetworkReply::NoError)
            return std::nullopt;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status < 200 || status > 299)
            return std::nullopt;
        return reply->readAll();
    }

    void disconnectFromHost() override
    {
        if (m_manager)
            m_manager->clearConnectionCache();
    }

private:
    QNetworkAccessManager *manager()
    {
        if (!m_manager) {
            m_manager = new QNetworkAccessManager(m_owner);
            m_manager->setProxy(QNetworkProxy::NoProxy);
            m_manager->setCookieJar(new QNetworkCookieJar(m_manager));
            m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
            m_manager->setTransferTimeout(0);
        }
        return m_manager;
    }

    QObject *m_owner;
    // A child of the owner, which outlives this transport.
    QNetworkAccessManager *m_manager = nullptr;
};

} // namespace

extern "C" Q_DECL_EXPORT HttpTransport *stakkoMakeHttpTransport(QObject *owner)
{
    return new NetworkAccessTransport(owner);
}
