// THttpClient: the busy flag and the time-out here, the request itself in the network module.
#include "http_client.h"

#include "http_transport.h"
#include "run_time_module.h"
#include "stakko_config.h"

#include <QScopedValueRollback>

namespace {
QString &networkModule()
{
    static QString fileName;
    return fileName;
}
} // namespace

void SetNetworkModule(const QString &fileName)
{
    networkModule() = fileName;
}

THttpClient::THttpClient(QObject *parent) : QObject(parent) { }

// The transport goes first; the network objects it made are children and go with this object.
THttpClient::~THttpClient() = default;

std::optional<QByteArray> THttpClient::get(const QUrl &url)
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
    return m_transport->get(url, m_connectTimeoutMs);
}

void THttpClient::disconnectFromHost()
{
    if (m_transport)
        m_transport->disconnectFromHost();
}
