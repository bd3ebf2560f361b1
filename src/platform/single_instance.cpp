// One copy per user: a local socket in the runtime folder, claimed under a lock file.
#include "single_instance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace {
const QByteArray RaiseRequest = "raise\n";
constexpr int AnswerTimeoutMs = 2000;
} // namespace

SingleInstance::SingleInstance(const QString &name, QObject *parent) : QObject(parent)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!folder.isEmpty())
        m_path = QDir(folder).filePath(name);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim(std::function<void()> onRaise)
{
    if (m_path.isEmpty())
        return true;
    // Two copies started at once must not both find nobody and both listen: the look and the
    // listen happen under a lock (a lock left by a killed copy counts as free).
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.tryLock(AnswerTimeoutMs);

    QLocalSocket running;
    running.connectToServer(m_path);
    if (running.waitForConnected(AnswerTimeoutMs)) {
        running.write(RaiseRequest);
        running.waitForBytesWritten(AnswerTimeoutMs);
        running.disconnectFromServer();
        return false;
    }

    QLocalServer::removeServer(m_path);
    m_onRaise = std::move(onRaise);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_path))
        return true;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::answer);
    return true;
}

void SingleInstance::answer()
{
    while (QLocalSocket *caller = m_server->nextPendingConnection()) {
        connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
        const auto read = [this, caller] {
            if (caller->bytesAvailable() < RaiseRequest.size())
                return;
            const bool raise = caller->read(RaiseRequest.size()) == RaiseRequest;
            caller->disconnectFromServer();
            if (raise && m_onRaise)
                m_onRaise();
        };
        connect(caller, &QLocalSocket::readyRead, this, read);
        read();
    }
}
