// SPDX-License-Identifier: GPL-3.0-or-later
// One copy per settings file: a lock beside the file, held until the exit save is done, that
// names the Unix socket its holder listens on in a private folder; the request to come to the
// front and its acknowledgement.
#include "app/single_instance.h"

#include "widgets/message_box.h"
#include "store/registry.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
const QByteArray RaiseRequest = "raise\n";
const QByteArray Acknowledgement = "ok\n";
// The folder of our own under the cache or config folder, when the runtime folder will not do.
const QString OwnFolder = QStringLiteral("Venmoor/Stakko-runtime");
// How long accepting rests when the process has no file descriptors to spare.
constexpr int AcceptPauseMs = 200;

// The socket address of path, or false when the path does not fit.
bool socketAddress(const QByteArray &path, sockaddr_un &address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return true;
}

// Whether a folder is this user's alone: a folder (itself, not a link to one), owned by this
// user, that nobody else may enter, and short enough in name for a socket in it. `why` says what
// is wrong otherwise.
bool isPrivate(const QString &folder, const QString &socketName, QString &why, bool viaLink = false)
{
    struct stat info;
    const QByteArray path = QFile::encodeName(folder);
    if ((viaLink ? ::stat(path.constData(), &info) : ::lstat(path.constData(), &info)) != 0) {
        why = QStringLiteral("%1: %2").arg(folder, qt_error_string(errno));
        return false;
    }
    sockaddr_un address;
    if (!S_ISDIR(info.st_mode))
        why = SingleInstance::tr("%1 is not a folder").arg(folder);
    else if (info.st_uid != ::geteuid())
        why = SingleInstance::tr("%1 belongs to another user").arg(folder);
    else if ((info.st_mode & 077) != 0)
        why = SingleInstance::tr("%1 is open to other users").arg(folder);
    else if (::access(path.constData(), R_OK | W_OK | X_OK) != 0)
        why = QStringLiteral("%1: %2").arg(folder, qt_error_string(errno));
    else if (!socketAddress(QFile::encodeName(folder + u'/' + socketName), address))
        why = SingleInstance::tr("%1: the name is too long").arg(folder);
    else
        return true;
    return false;
}

// Our own folder under base, made if needed (mode 0700); a folder of ours that others may enter
// is closed to them first.
bool makeOwnFolder(const QString &base, const QString &socketName, QString &folder, QString &why)
{
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        why = SingleInstance::tr("no folder given");
        return false;
    }
    folder = QDir::cleanPath(base) + u'/' + OwnFolder;
    QDir().mkpath(QFileInfo(folder).absolutePath());
    const QByteArray path = QFile::encodeName(folder);
    ::mkdir(path.constData(), 0700);
    struct stat info;
    if (::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
        && (info.st_mode & 077) != 0)
        ::chmod(path.constData(), 0700);
    return isPrivate(folder, socketName, why);
}

// $XDG_CACHE_HOME when it holds an absolute path, else ~/.cache.
QString cacheFolder()
{
    const QString set = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!set.isEmpty() && QDir::isAbsolutePath(set))
        return set;
    return QDir::homePath() + QStringLiteral("/.cache");
}

enum class Answer { Acknowledged, NobodyListens, Silent };

// Sends the request to the copy listening at address and waits for its acknowledgement until the
// deadline. NobodyListens: no socket, nobody accepting on it, or the copy closed the connection
// unanswered (it is ending). Silent: the deadline passed (the copy is stopped or hangs; a queue
// of callers it does not take counts the same).
Answer askRunningCopy(const sockaddr_un &address, QDeadlineTimer deadline)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return Answer::Silent;
    const auto result = [fd](Answer answer) {
        ::close(fd);
        return answer;
    };
    // A Unix socket connects at once or fails at once; a full queue of callers says EAGAIN.
    while (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN)
            return result(Answer::NobodyListens);
        if (deadline.hasExpired())
            return result(Answer::Silent);
        ::usleep(20 * 1000);
    }
    if (::send(fd, RaiseRequest.constData(), std::size_t(RaiseRequest.size()), MSG_NOSIGNAL)
        != RaiseRequest.size())
        return result(errno == EAGAIN ? Answer::Silent : Answer::NobodyListens);
    QByteArray reply;
    while (reply.size() < Acknowledgement.size()) {
        pollfd wait {fd, POLLIN, 0};
        const int ready = ::poll(&wait, 1, int(qMin<qint64>(deadline.remainingTime(), 1000)));
        if (ready < 0 && errno != EINTR)
            return result(Answer::Silent);
        if (ready <= 0) {
            if (deadline.hasExpired())
                return result(Answer::Silent);
            continue;
        }
        char buffer[8];
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR))
            return result(Answer::NobodyListens);
        if (got > 0)
            reply.append(buffer, got);
    }
    return result(reply.startsWith(Acknowledgement) ? Answer::Acknowledged : Answer::Silent);
}

// What the lock file says of its holder: where it listens, that it cannot be reached, or nothing
// (it is beginning or ending). The holder writes it while it holds the lock; others only read.
const QByteArray ListeningAt = "socket ";
const QByteArray NoSocket = "none\n";

struct Holder
{
    enum class Says { Nothing, Socket, NoSocket } says = Says::Nothing;
    QByteArray path;
};

Holder readHolder(int lock)
{
    char buffer[512];
    const ssize_t got = ::pread(lock, buffer, sizeof buffer, 0);
    const QByteArray text(buffer, got > 0 ? got : 0);
    const qsizetype end = text.indexOf('\n');
    Holder holder;
    if (end < 0)
        return holder; // nothing yet, or a line still being written
    const QByteArray line = text.left(end + 1);
    sockaddr_un address;
    if (line == NoSocket) {
        holder.says = Holder::Says::NoSocket;
    } else if (line.startsWith(ListeningAt)) {
        holder.path = line.mid(ListeningAt.size()).chopped(1);
        if (holder.path.startsWith('/') && socketAddress(holder.path, address))
            holder.says = Holder::Says::Socket;
    }
    return holder;
}

// The socket's name: copies of other settings files may listen in the same folder, so it is this
// file's own.
QString socketName(const QString &lockPath)
{
    const QByteArray path = QFile::encodeName(QFileInfo(lockPath).absoluteFilePath());
    const QByteArray digest = QCryptographicHash::hash(path, QCryptographicHash::Sha256);
    return QStringLiteral("Stakko-%1.instance").arg(QString::fromLatin1(digest.left(8).toHex()));
}

// The shared folder of the instances of a Flatpak application ($XDG_RUNTIME_DIR/app/<its id>;
// the rest of the runtime folder is each instance's own), or empty text outside one.
QString flatpakAppFolder(const QString &runtime)
{
    const QString id = qEnvironmentVariable("FLATPAK_ID");
    if (id.isEmpty() || id.contains(u'/') || id == u"." || id == u"..")
        return {};
    return QDir::cleanPath(runtime) + QStringLiteral("/app/") + id;
}
} // namespace

struct SingleInstance::Caller
{
    std::unique_ptr<QSocketNotifier> notifier;
    QByteArray received;
    QDeadlineTimer deadline;
};

SingleInstance::SingleInstance(const QString &settingsFile, QObject *parent)
    : QObject(parent), m_lockPath(settingsFile + QStringLiteral(".lock"))
{
    const QString name = socketName(m_lockPath);
    QString why;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const bool runtimeUsable = !runtime.isEmpty() && QDir::isAbsolutePath(runtime);
    QStringList reasons;
    QStringList candidates;
    if (runtimeUsable) {
        const QString shared = flatpakAppFolder(runtime);
        if (!shared.isEmpty())
            candidates << shared;
        candidates << QDir::cleanPath(runtime);
    } else {
        reasons << (runtime.isEmpty() ? SingleInstance::tr("XDG_RUNTIME_DIR is not set")
                                      : SingleInstance::tr("%1 is not a folder").arg(runtime));
    }
    for (const QString &folder : candidates) {
        if (isPrivate(folder, name, why, true)) {
            m_folder = folder;
            break;
        }
        reasons << why;
    }
    if (m_folder.isEmpty()) {
        QString folder;
        for (const QString &base : {cacheFolder(), TRegistry::ConfigFolder()}) {
            if (makeOwnFolder(base, name, folder, why)) {
                m_folder = folder;
                break;
            }
            reasons << why;
        }
    }
    if (m_folder.isEmpty()) {
        // This copy can still be the one copy; later starts are told they cannot reach it.
        qWarning("%s",
            qPrintable(tr("%1 found no private folder for the socket through which a later "
                          "start brings it to the front (%2).")
                           .arg(ApplicationTitle(), reasons.join(QStringLiteral("; ")))));
        return;
    }
    m_path = m_folder + u'/' + name;
}

SingleInstance::~SingleInstance()
{
    release();
}

void SingleInstance::setTimeouts(int callerMs, int answerMs, int endWaitMs)
{
    m_callerTimeoutMs = callerMs;
    m_answerTimeoutMs = answerMs;
    m_endWaitMs = endWaitMs;
}

SingleInstance::Claim SingleInstance::claim(std::function<void()> onRaise)
{
    const QByteArray lockPath = QFile::encodeName(m_lockPath);
    const auto cannotLock = [this, &lockPath](int error) {
        m_refusal
            = tr("%1 cannot start: %2: %3")
                  .arg(ApplicationTitle(), QFile::decodeName(lockPath), qt_error_string(error));
        return Claim::NoLock;
    };
    QDir().mkpath(QFileInfo(m_lockPath).absolutePath());
    m_lock = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_lock < 0 && (errno == EACCES || errno == EROFS)) // a folder this user cannot write
        m_lock = ::open(lockPath.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (m_lock < 0) {
        const int error = errno;
        // Where the folder cannot hold the lock, it cannot hold a save either: no copy can write
        // the settings, each runs, and the store says what it cannot keep.
        const QString folder = QFileInfo(m_lockPath).absolutePath();
        if ((error == ENOENT || error == ENOTDIR || error == EACCES || error == EROFS)
            && !(QFileInfo(folder).isDir()
                && ::access(QFile::encodeName(folder).constData(), W_OK) == 0))
            return Claim::Only;
        return cannotLock(error);
    }
    struct stat info;
    if (::fstat(m_lock, &info) != 0 || !S_ISREG(info.st_mode))
        return cannotLock(::fstat(m_lock, &info) != 0 ? errno : EINVAL);
    const QString notResponding
        = tr("%1 is already running but does not respond.").arg(ApplicationTitle());
    const QString outOfReach
        = tr("%1 is already running with the same settings, but this start cannot reach it to "
             "bring it to the front. Switch to the running game, or end it and start again.")
              .arg(ApplicationTitle());

    // The lock is held by the running copy from its start until its exit save is done; the
    // kernel lets it go when the process ends, however it ends.
    const QDeadlineTimer endWait(m_endWaitMs);
    QByteArray refusing; // the socket that refused us, and since when
    QDeadlineTimer refusingWait;
    for (;;) {
        if (::flock(m_lock, LOCK_EX | LOCK_NB) == 0)
            break;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return cannotLock(errno);
        const Holder holder = readHolder(m_lock);
        if (holder.says == Holder::Says::NoSocket) {
            m_refusal = outOfReach;
            return Claim::Unreachable;
        }
        if (holder.says == Holder::Says::Socket) {
            sockaddr_un address;
            socketAddress(holder.path, address);
            switch (askRunningCopy(address, QDeadlineTimer(m_answerTimeoutMs))) {
            case Answer::Acknowledged:
                return Claim::Raised;
            case Answer::Silent:
                m_refusal = notResponding;
                return Claim::NoAnswer;
            case Answer::NobodyListens:
                // Out of reach (a folder of another sandbox), or a copy beginning or ending,
                // whose lock file will soon say so: out of reach when the same socket keeps
                // refusing.
                if (holder.path != refusing) {
                    refusing = holder.path;
                    refusingWait = QDeadlineTimer(UnreachableWaitMs);
                } else if (refusingWait.hasExpired()) {
                    m_refusal = outOfReach;
                    return Claim::Unreachable;
                }
                ::usleep(50 * 1000);
                continue;
            }
        }
        // The copy is beginning or ending: wait for it to listen, or for its lock.
        refusing.clear();
        if (endWait.hasExpired()) {
            m_refusal = notResponding;
            return Claim::NoAnswer;
        }
        ::usleep(50 * 1000);
    }

    m_holdsLock = true;
    m_onRaise = std::move(onRaise);
    if (!m_path.isEmpty() && listenHere()) {
        tellWhereThisCopyListens(ListeningAt + QFile::encodeName(m_path) + '\n');
    } else {
        m_path.clear();
        tellWhereThisCopyListens(NoSocket);
    }
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &SingleInstance::stopAnswering);
    return Claim::Only;
}

void SingleInstance::tellWhereThisCopyListens(const QByteArray &news)
{
    if (!m_holdsLock)
        return;
    // Readers take a line only once its end has come, so the file need not change at once.
    if (::pwrite(m_lock, news.constData(), std::size_t(news.size()), 0) == news.size())
        [[maybe_unused]]
        const int cut = ::ftruncate(m_lock, news.size());
}

void SingleInstance::release()
{
    stopAnswering();
    if (m_lock >= 0)
        ::close(std::exchange(m_lock, -1));
    m_holdsLock = false;
}

bool SingleInstance::listenHere()
{
    sockaddr_un address;
    if (!socketAddress(QFile::encodeName(m_path), address))
        return false;
    // We hold the lock of the one settings file whose copies use this name: whatever is left at
    // the path belonged to a copy that has ended.
    ::unlink(address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    const mode_t oldMask = ::umask(0077); // only this user may connect
    const bool bound
        = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::umask(oldMask);
    if (!bound || ::listen(fd, 8) != 0) {
        ::close(fd);
        return false;
    }
    m_listener = fd;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SingleInstance::accept);
    m_callerTimer = new QTimer(this);
    m_callerTimer->setSingleShot(true);
    connect(m_callerTimer, &QTimer::timeout, this, &SingleInstance::dropLateCallers);
    return true;
}

void SingleInstance::stopAnswering()
{
    // Said first, so that a caller dropped here finds this copy ending and waits for its lock.
    tellWhereThisCopyListens({});
    while (!m_callers.empty())
        drop(m_callers.begin()->first);
    if (m_listener < 0)
        return;
    delete std::exchange(m_notifier, nullptr);
    delete std::exchange(m_callerTimer, nullptr);
    ::close(std::exchange(m_listener, -1));
    QFile::remove(m_path);
}

void SingleInstance::accept()
{
    while (m_listener >= 0 && m_callers.size() < std::size_t(MaxCallers)) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return; // no one else is waiting
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            // Out of file descriptors or memory: the caller stays queued; try again later
            // rather than at once and for ever.
            pauseAccepting(AcceptPauseMs);
            return;
        }
        auto caller = std::make_unique<Caller>();
        caller->deadline = QDeadlineTimer(m_callerTimeoutMs);
        caller->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connect(
            caller->notifier.get(), &QSocketNotifier::activated, this, [this, fd] { read(fd); });
        m_callers.emplace(fd, std::move(caller));
        if (!m_callerTimer->isActive())
            m_callerTimer->start(m_callerTimeoutMs);
        read(fd);
    }
    // As many callers as are served at once: the rest wait in the queue.
    if (m_notifier && m_callers.size() >= std::size_t(MaxCallers))
        m_notifier->setEnabled(false);
}

void SingleInstance::pauseAccepting(int ms)
{
    if (!m_notifier)
        return;
    m_notifier->setEnabled(false);
    QTimer::singleShot(ms, this, [this] {
        if (m_notifier && m_callers.size() < std::size_t(MaxCallers))
            m_notifier->setEnabled(true);
    });
}

void SingleInstance::read(int fd)
{
    const auto found = m_callers.find(fd);
    if (found == m_callers.end())
        return;
    Caller &caller = *found->second;
    char buffer[64];
    ssize_t got;
    while ((got = ::recv(fd, buffer, sizeof buffer, 0)) > 0) {
        caller.received.append(buffer, got);
        if (caller.received.size() >= RaiseRequest.size())
            break;
    }
    const bool complete = caller.received.size() >= RaiseRequest.size();
    const bool ended
        = got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
    if (!complete && !ended)
        return; // the rest of the request is still on its way
    const bool raise = caller.received == RaiseRequest;
    if (raise) {
        [[maybe_unused]] const ssize_t sent = ::send(fd, Acknowledgement.constData(),
            std::size_t(Acknowledgement.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    drop(fd);
    if (raise && m_onRaise)
        m_onRaise();
}

void SingleInstance::drop(int fd)
{
    const auto found = m_callers.find(fd);
    if (found == m_callers.end())
        return;
    found->second->notifier->setEnabled(false);
    // The notifier may be the sender of this call: let it go once control is back in the loop.
    found->second->notifier.release()->deleteLater();
    m_callers.erase(found);
    ::close(fd);
    if (m_notifier && m_callers.size() < std::size_t(MaxCallers))
        m_notifier->setEnabled(true);
}

// Callers that have not sent their whole request in time are dropped; the timer then waits for
// the next one's time, and rests when none is left.
void SingleInstance::dropLateCallers()
{
    qint64 next = -1;
    for (auto it = m_callers.begin(); it != m_callers.end();) {
        const int fd = it->first;
        const qint64 left = it->second->deadline.remainingTime();
        ++it;
        if (left <= 0)
            drop(fd);
        else if (next < 0 || left < next)
            next = left;
    }
    if (next >= 0 && m_callerTimer)
        m_callerTimer->start(int(next));
}
