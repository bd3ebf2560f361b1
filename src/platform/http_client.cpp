// The GET of THttpClient: request settings, the connect time-out and the local wait.
#include "http_client.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScopedValueRollback>
#include <QTimer>
#include <memory>

THttpClient::THttpClient(QObject *parent) : QObject(parent) { }

THttpClient::~THttpClient() = default;

QNetworkAccessManager *THttpClient::manager()
{
    if (!m_manager) {
        m_manager = new QNetworkAccessManager(this);
        m_manager->setProxy(QNetworkProxy::NoProxy);
        m_manager->setCookieJar(new QNetworkCookieJar(m_manager));
        m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        m_manager->setTransferTimeout(0);
    }
    return m_manager;
}

std::optional<QByteArray> THttpClient::get(const QUrl &url)
{
    const QScopedValueRollback busy(m_busy, true);

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(0);
    request.setRawHeader("User-Agent", UserAgent);
    request.setRawHeader("Accept", Accept);

    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(
        manager()->get(request), [](QNetworkReply *r) { r->deleteLater(); });

    // The connect time-out counts only until the request is on its way; the reply may then take
    // as long as the server needs.
    QTimer connectTimer;
    connectTimer.setSingleShot(true);
    connectTimer.setTimerType(Qt::PreciseTimer);
    connect(&connectTimer, &QTimer::timeout, reply.get(), &QNetworkReply::abort);
    connect(reply.get(), &QNetworkReply::requestSent, &connectTimer, &QTimer::stop);

    QEventLoop loop;
    connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connectTimer.start(m_connectTimeoutMs);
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

void THttpClient::disconnectFromHost()
{
    if (m_manager)
        m_manager->clearConnectionCache();
}
