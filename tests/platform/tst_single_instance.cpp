// SPDX-License-Identifier: GPL-3.0-or-later
// One copy per user: the first claim listens, a later one reaches it, asks it to come to the
// front and is answered; a copy that does not answer is reported, never waited on for ever; a
// copy that is ending is waited for; callers that send nothing are dropped; and the lock and
// socket live only in a folder of this user's alone. Later copies claim from a thread of their
// own, as the first answers on this thread's event loop.
#include "single_instance.h"
#include "test_registry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using Claim = SingleInstance::Claim;

namespace {
// A later copy's claim, made from another thread while this one's event loop runs. Sets `ms` to
// how long it took.
Claim claimFromAnotherCopy(qint64 *ms = nullptr, int answerMs = 2000, int endWaitMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    auto result = std::async(std::launch::async, [=] {
        SingleInstance other;
        other.setTimeouts(SingleInstance::CallerTimeoutMs, answerMs, endWaitMs);
        return other.claim({});
    });
    while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (ms)
        *ms = clock.elapsed();
    return result.get();
}

sockaddr_un addressOf(const QString &path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
    return address;
}

// A connection that sends nothing; -1 when the listener's queue is full.
int idleCaller(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const sockaddr_un address = addressOf(path);
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int openDescriptors()
{
    return QDir(QStringLiteral("/proc/self/fd"))
        .entryList(QDir::NoDotAndDotDot | QDir::System)
        .size();
}

qint64 cpuMs()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}
} // namespace

class SingleInstanceTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;
    QByteArray m_oldRuntime, m_oldCache, m_oldConfig;
    QString runtime() const { return m_home->path() + "/runtime"; }
    QString cache() const { return m_home->path() + "/cache"; }
    QString config() const { return m_home->path() + "/config"; }

private slots:
    void init()
    {
        m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        m_oldCache = qgetenv("XDG_CACHE_HOME");
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkdir(runtime()));
        QVERIFY(QFile::setPermissions(
            runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", runtime().toUtf8());
        qputenv("XDG_CACHE_HOME", cache().toUtf8());
        qputenv("XDG_CONFIG_HOME", config().toUtf8());
    }
    void cleanup()
    {
        qputenv("XDG_RUNTIME_DIR", m_oldRuntime);
        qputenv("XDG_CACHE_HOME", m_oldCache);
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
        m_home.reset();
    }

    // The second claim finds the first, which answers and is asked to come to the front once
    // per start.
    void secondCopyRaisesFirst()
    {
        int raised = 0;
        SingleInstance first;
        QCOMPARE(first.socketPath(), runtime() + "/Stakko.instance");
        QCOMPARE(first.claim([&raised] { ++raised; }), Claim::Only);
        QCOMPARE(claimFromAnotherCopy(), Claim::Raised);
        QTRY_COMPARE(raised, 1);
        QCOMPARE(claimFromAnotherCopy(), Claim::Raised);
        QTRY_COMPARE(raised, 2);
    }

    // A socket file that nobody answers on (its copy was killed) is cleared, and the new copy
    // listens in its place.
    void staleSocket()
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un address = addressOf(runtime() + "/Stakko.instance");
        QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        ::close(fd);
        QVERIFY(QFileInfo::exists(runtime() + "/Stakko.instance"));

        int raised = 0;
        SingleInstance first;
        QCOMPARE(first.claim([&raised] { ++raised; }), Claim::Only);
        QCOMPARE(claimFromAnotherCopy(), Claim::Raised);
        QTRY_COMPARE(raised, 1);
    }

    // Once the running copy ends, the next start is the only copy again.
    void afterTheFirstEnds()
    {
        {
            SingleInstance first;
            QCOMPARE(first.claim({}), Claim::Only);
        }
        SingleInstance next;
        QCOMPARE(next.claim({}), Claim::Only);
    }

    // A running copy that does not answer (stopped: its event loop never turns) is reported
    // after the answer time, never waited on for ever: also when its queue of callers is full,
    // where a connect would block.
    void copyThatDoesNotAnswer()
    {
        SingleInstance first;
        QCOMPARE(first.claim({}), Claim::Only);
        std::vector<int> queued;
        for (int i = 0; i < 40; ++i) {
            const int fd = idleCaller(first.socketPath());
            if (fd >= 0)
                queued.push_back(fd);
        }
        QVERIFY(queued.size() < 40); // the queue is full
        for (const bool fullQueue : {true, false}) {
            SingleInstance second;
            second.setTimeouts(SingleInstance::CallerTimeoutMs, 300, 10000);
            QElapsedTimer clock;
            clock.start();
            QCOMPARE(second.claim({}), Claim::NoAnswer); // no event loop runs meanwhile
            QVERIFY2(clock.elapsed() >= 290 && clock.elapsed() < 3000,
                qPrintable(QString::number(clock.elapsed())));
            QCOMPARE(second.refusal(), QString("Stakko is already running but does not respond."));
            if (fullQueue) {
                for (int fd : queued)
                    ::close(fd);
            }
        }
        QCOMPARE(SingleInstance::AnswerTimeoutMs, 2000);
    }

    // A copy whose exit has begun stops answering: its socket goes, and a new start waits for
    // its end (the lock it holds until then), up to the end wait, then starts as the only copy.
    void endingCopyIsWaitedFor()
    {
        auto first = std::make_unique<SingleInstance>();
        QCOMPARE(first->claim({}), Claim::Only);
        first->stopAnswering();
        QVERIFY(!QFileInfo::exists(first->socketPath()));
        qint64 ms = 0;
        QCOMPARE(claimFromAnotherCopy(&ms, 2000, 300), Claim::NoAnswer); // not ended in time
        QVERIFY2(ms >= 290, qPrintable(QString::number(ms)));
        QCOMPARE(SingleInstance::EndWaitMs, 10000);

        // Another process ends within the wait: the start goes on once it has.
        const QByteArray lock = QFile::encodeName(first->socketPath() + ".lock");
        first.reset();
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t ending = ::fork();
        QVERIFY(ending >= 0);
        if (ending == 0) {
            const int fd = ::open(lock.constData(), O_RDWR);
            ::flock(fd, LOCK_EX);
            [[maybe_unused]] const ssize_t sent = ::write(ready[1], "x", 1);
            ::usleep(600 * 1000);
            ::_exit(0);
        }
        char byte;
        QCOMPARE(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        SingleInstance next;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(next.claim({}), Claim::Only);
        QVERIFY2(clock.elapsed() >= 300, qPrintable(QString::number(clock.elapsed())));
        int status = 0;
        QCOMPARE(::waitpid(ending, &status, WNOHANG), ending); // it had ended
    }

    // A thousand callers that send nothing: a few are served at once, each dropped after the
    // caller time, the rest wait in the queue or are turned away by it; the copy's descriptors
    // stay few, and a real start is answered once the idle ones are gone.
    void idleCallers()
    {
        rlimit old {};
        getrlimit(RLIMIT_NOFILE, &old);
        rlimit more = old;
        more.rlim_cur = qMin<rlim_t>(old.rlim_max, 4096);
        setrlimit(RLIMIT_NOFILE, &more);

        int raised = 0;
        SingleInstance first;
        first.setTimeouts(300, 2000, 10000);
        QCOMPARE(first.claim([&raised] { ++raised; }), Claim::Only);
        const int before = openDescriptors();
        std::vector<int> callers;
        for (int i = 0; i < 1000; ++i) {
            const int fd = idleCaller(first.socketPath());
            if (fd >= 0)
                callers.push_back(fd);
            if (i % 50 == 0)
                QCoreApplication::processEvents();
        }
        QTest::qWait(100);
        // Our own end of each connection, plus the few the copy serves at once.
        QVERIFY2(openDescriptors() - before <= int(callers.size()) + SingleInstance::MaxCallers,
            qPrintable(QString("%1 %2").arg(openDescriptors() - before).arg(callers.size())));
        qint64 ms = 0;
        QCOMPARE(claimFromAnotherCopy(&ms), Claim::Raised);
        QTRY_COMPARE(raised, 1);
        for (int fd : callers)
            ::close(fd);
        setrlimit(RLIMIT_NOFILE, &old);
    }

    // With no descriptor to spare, accepting fails (EMFILE): the copy rests rather than trying
    // again and again, and takes the callers once descriptors are free again.
    void outOfDescriptorsDoesNotSpin()
    {
        int raised = 0;
        SingleInstance first;
        QCOMPARE(first.claim([&raised] { ++raised; }), Claim::Only);
        std::vector<int> sockets;
        for (int i = 0; i < 3; ++i)
            sockets.push_back(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        rlimit old {};
        getrlimit(RLIMIT_NOFILE, &old);
        // The limit is on descriptor numbers: the lowest free one is the first out of reach.
        const int lowestFree = ::dup(0);
        ::close(lowestFree);
        rlimit none = old;
        none.rlim_cur = rlim_t(lowestFree);
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &none), 0);
        const sockaddr_un address = addressOf(first.socketPath());
        for (int fd : sockets)
            QCOMPARE(
                ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        const qint64 cpuBefore = cpuMs();
        QEventLoop loop;
        QTimer::singleShot(500, &loop, &QEventLoop::quit);
        loop.exec();
        const qint64 cpu = cpuMs() - cpuBefore;
        setrlimit(RLIMIT_NOFILE, &old);
        QVERIFY2(cpu < 200, qPrintable(QString::number(cpu)));
        for (int fd : sockets)
            QCOMPARE(::send(fd, "raise\n", 6, MSG_NOSIGNAL), 6);
        QTRY_COMPARE(raised, 3);
        for (int fd : sockets)
            ::close(fd);
    }

    // The folder of the lock and socket: the runtime folder when it is this user's alone, else a
    // folder of the game's own (mode 0700) under the cache folder, else under the config folder;
    // a folder of another user, one open to others or a link is never used.
    void privateFolder_data()
    {
        QTest::addColumn<QString>("runtimeSetting");
        QTest::addColumn<QString>("hostile"); // which folders an adversary prepared
        QTest::addColumn<QString>("expected");
        QTest::newRow("the runtime folder") << "runtime"
                                            << ""
                                            << "runtime";
        QTest::newRow("unset") << ""
                               << ""
                               << "cache";
        QTest::newRow("relative") << "relative/path"
                                  << ""
                                  << "cache";
        QTest::newRow("missing") << "missing"
                                 << ""
                                 << "cache";
        QTest::newRow("runtime open to others") << "runtime"
                                                << "runtime-open"
                                                << "cache";
        QTest::newRow("runtime of another user") << "runtime"
                                                 << "runtime-owner"
                                                 << "cache";
        QTest::newRow("own folder open to others: closed") << ""
                                                           << "cache-open"
                                                           << "cache";
        QTest::newRow("own folder of another user") << ""
                                                    << "cache-owner"
                                                    << "config";
        QTest::newRow("own folder a link") << ""
                                           << "cache-link"
                                           << "config";
        QTest::newRow("no folder at all") << ""
                                          << "cache-owner config-owner"
                                          << "";
    }
    void privateFolder()
    {
        QFETCH(QString, runtimeSetting);
        QFETCH(QString, hostile);
        QFETCH(QString, expected);
        if (hostile.contains("owner") && ::geteuid() != 0)
            QSKIP("making a folder of another user needs root");
        if (runtimeSetting.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else if (runtimeSetting != "runtime")
            qputenv("XDG_RUNTIME_DIR",
                (runtimeSetting.startsWith("rel") ? runtimeSetting : m_home->path() + "/missing")
                    .toUtf8());
        const auto own = [this](const QString &base) { return base + "/Venmoor/Stakko-runtime"; };
        const QStringList hostiles = hostile.split(' ', Qt::SkipEmptyParts);
        for (const QString &h : hostiles) {
            const QString base = h.startsWith("runtime") ? runtime()
                : h.startsWith("cache")                  ? own(cache())
                                                         : own(config());
            QVERIFY(QDir().mkpath(QFileInfo(base).absolutePath()));
            if (h.endsWith("link")) {
                QVERIFY(QDir().mkpath(m_home->path() + "/elsewhere"));
                QVERIFY(QFile::link(m_home->path() + "/elsewhere", base));
                continue;
            }
            QDir().mkpath(base);
            const QByteArray path = QFile::encodeName(base);
            if (h.endsWith("open"))
                QCOMPARE(::chmod(path.constData(), 0777), 0);
            if (h.endsWith("owner")) {
                QCOMPARE(::chmod(path.constData(), 0700), 0);
                QCOMPARE(::chown(path.constData(), 65534, 65534), 0);
            }
        }

        SingleInstance first;
        const QString folder = expected == "runtime" ? runtime()
            : expected == "cache"                    ? own(cache())
            : expected == "config"                   ? own(config())
                                                     : QString();
        QCOMPARE(first.folder(), folder);
        if (folder.isEmpty()) {
            QCOMPARE(first.claim({}), Claim::NoFolder);
            QVERIFY2(first.refusal().startsWith("Stakko cannot start: it found no private folder "
                                                "in which to make sure that only one copy runs ("),
                qPrintable(first.refusal()));
            return;
        }
        struct stat info;
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &info), 0);
        QVERIFY(S_ISDIR(info.st_mode));
        QCOMPARE(info.st_uid, ::geteuid());
        QCOMPARE(info.st_mode & 077, 0u);
        QCOMPARE(first.claim({}), Claim::Only);
        QCOMPARE(first.socketPath(), folder + "/Stakko.instance");
        // Never a second copy: a later start finds the first there.
        QCOMPARE(claimFromAnotherCopy(), Claim::Raised);
    }
};

STAKKO_TEST(SingleInstanceTest)
#include "tst_single_instance.moc"
