// One copy per user: a Unix socket in the runtime folder, claimed under a lock file.
#include "single_instance.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
const QByteArray RaiseRequest = "raise\n";
constexpr int LockTimeoutMs = 2000;

// The socket address of path, or false when the path does not fit.
bool socketAddress(const QByteArray &path, sockaddr_un &address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), path.size());
    return true;
}

// Sends the request to a copy listening at address; false when nobody listens there.
bool askRunningCopy(const sockaddr_un &address)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    bool answered = false;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) {
        answered = true;
        const char *data = RaiseRequest.constData();
        qsizetype left = RaiseRequest.size();
        while (left > 0) {
            const ssize_t sent = ::send(fd, data, left, MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR)
                continue;
            if (sent <= 0)
                break;
            data += sent;
            left -= sent;
        }
    }
    ::close(fd);
    return answered;
}
} // namespace

struct SingleInstance::Caller
{
    std::unique_ptr<QSocketNotifier> notifier;
    QByteArray received;
};

SingleInstance::SingleInstance(const QString &name, QObject *parent) : QObject(parent)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!folder.isEmpty())
        m_path = QDir(folder).filePath(name);
}

SingleInstance::~SingleInstance()
{
    for (auto &[fd, caller] : m_callers) {
        caller->notifier.reset();
        ::close(fd);
    }
    if (m_listener >= 0) {
        delete m_notifier;
        ::close(m_listener);
        QFile::remove(m_path);
    }
}

bool SingleInstance::claim(std::function<void()> onRaise)
{
    sockaddr_un address;
    if (!socketAddress(QFile::encodeName(m_path), address))
        return true;
    // Two copies started at once must not both find nobody and both listen: the look and the
    // listen happen under a lock (a lock left by a killed copy counts as free).
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.tryLock(LockTimeoutMs);

    if (askRunningCopy(address))
        return false;

    // Nobody answers: whatever is left at the path belonged to a copy that was killed.
    ::unlink(address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return true;
    const mode_t oldMask = ::umask(0077); // only this user may connect
    const bool bound
        = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::umask(oldMask);
    if (!bound || ::listen(fd, 8) != 0) {
        ::close(fd);
        return true;
    }
    m_listener = fd;
    m_onRaise = std::move(onRaise);
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SingleInstance::accept);
    return true;
}

void SingleInstance::accept()
{
    for (;;) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return; // EAGAIN: no one else is waiting
        auto caller = std::make_unique<Caller>();
        caller->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connect(
            caller->notifier.get(), &QSocketNotifier::activated, this, [this, fd] { read(fd); });
        m_callers.emplace(fd, std::move(caller));
        read(fd);
    }
}

void SingleInstance::read(int fd)
{
    const auto found = m_callers.find(fd);
    if (found == m_callers.end())
        return;
    Caller &caller = *found->second;
    char buffer[64];
    ssize_t got;
    while ((got = ::recv(fd, buffer, sizeof buffer, 0)) > 0
        && caller.received.size() < RaiseRequest.size())
        caller.received.append(buffer, got);
    const bool complete = caller.received.size() >= RaiseRequest.size();
    const bool ended
        = got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
    if (!complete && !ended)
        return; // the rest of the request is still on its way
    const bool raise = caller.received.startsWith(RaiseRequest);
    found->second->notifier->setEnabled(false);
    // The notifier may be the sender of this call: let it go once control is back in the loop.
    found->second->notifier.release()->deleteLater();
    m_callers.erase(found);
    ::close(fd);
    if (raise && m_onRaise)
        m_onRaise();
}
