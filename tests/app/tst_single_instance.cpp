// SPDX-License-Identifier: GPL-3.0-or-later
// One copy per settings file: the first claim listens, a later one on the same file reaches it
// whatever its runtime folder, asks it to come to the front and is answered; a copy that does not
// answer, or that is out of reach, is reported, never waited on for ever; a copy that is ending
// is waited for until it lets the lock go; callers that send nothing are dropped; and the socket
// lives only in a folder of this user's alone. Later copies claim from a thread of their own, as
// the first answers on this thread's event loop.
#include "app/single_instance.h"
#include "test_registry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using Claim = SingleInstance::Claim;
constexpr const char *FlatpakId = "io.example.Stakko";
// What a copy with no folder for its socket says on standard error.
const QRegularExpression NoSocketFolder(
    "^Stakko found no private folder for the socket through which a later start brings it to "
    "the front \\(XDG_RUNTIME_DIR is not set; .*\\)\\.$");

namespace {
// The settings file of the copies started now: the one in the config folder.
QString settingsFile()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + "/Venmoor/Stakko.reg";
}

// A later copy's claim, made from another thread while this one's event loop runs. Sets `ms` to
// how long it took.
Claim claimFromAnotherCopy(qint64 *ms = nullptr, int answerMs = 2000, int endWaitMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    const QString settings = settingsFile();
    auto result = std::async(std::launch::async, [=] {
        SingleInstance other(settings);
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
    QString appFolder() const { return runtime() + "/app/" + FlatpakId; }

private slots:
    void init()
    {
        m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        m_oldCache = qgetenv("XDG_CACHE_HOME");
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        qunsetenv("FLATPAK_ID");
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
        SingleInstance first(settingsFile());
        QCOMPARE(first.lockPath(), config() + "/Venmoor/Stakko.reg.lock");
        QCOMPARE(QFileInfo(first.socketPath()).path(), runtime());
        QCOMPARE(first.claim([&raised] { ++raised; }), Claim::Only);
        QCOMPARE(claimFromAnotherCopy(), Claim::Raised);
        QTRY_COMPARE(raised, 1);
        QCOMPARE(claimFromAnotherCopy(), Claim::Raised);
        QTRY_COMPARE(raised, 2);
    }

    // The lock belongs to the settings file: a later copy that would write the same file finds
    // the running one, reaches it and raises it whatever its own runtime folder (none, as `su`
    // and cron leave it, or another one); a copy of another settings file is a copy of its own.
    void oneCopyPerSettingsFile_data()
    {
        QTest::addColumn<QString>("laterRuntime"); // "unset", "other" or "same"
        QTest::addColumn<bool>("sameSettings");
        QTest::addColumn<Claim>("expected");
        QTest::newRow("same runtime folder") << "same" << true << Claim::Raised;
        QTest::newRow("no runtime folder") << "unset" << true << Claim::Raised;
        QTest::newRow("another runtime folder") << "other" << true << Claim::Raised;
        QTest::newRow("another settings file, same runtime") << "same" << false << Claim::Only;
        QTest::newRow("another settings file, no runtime") << "unset" << false << Claim::Only;
    }
    void oneCopyPerSettingsFile()
    {
        QFETCH(QString, laterRuntime);
        QFETCH(bool, sameSettings);
        QFETCH(Claim, expected);
        int raised = 0;
        SingleInstance first(settingsFile());
        QCOMPARE(first.claim([&raised] { ++raised; }), Claim::Only);

        if (laterRuntime == "unset") {
            qunsetenv("XDG_RUNTIME_DIR");
        } else if (laterRuntime == "other") {
            const QString other = m_home->path() + "/other-runtime";
            QVERIFY(QDir().mkdir(other));
            QVERIFY(QFile::setPermissions(
                other, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            qputenv("XDG_RUNTIME_DIR", other.toUtf8());
        }
        if (sameSettings) {
            QCOMPARE(claimFromAnotherCopy(), expected);
            QTRY_COMPARE(raised, 1);
            return;
        }
        qputenv("XDG_CONFIG_HOME", (m_home->path() + "/other-config").toUtf8());
        SingleInstance other(settingsFile());
        QCOMPARE(other.claim({}), expected);
        // Each answers the later starts of its own file.
        QCOMPARE(claimFromAnotherCopy(), Claim::Raised);
        QCOMPARE(raised, 0);
    }

    // A running copy that this start cannot reach (its socket is in a folder that is not there
    // for this copy, as another sandbox's private runtime folder, or it has no socket at all) is
    // reported within a second or so, never taken for an ending copy and waited on.
    void copyOutOfReach_data()
    {
        QTest::addColumn<bool>("hasSocket");
        QTest::newRow("socket in a folder out of reach") << true;
        QTest::newRow("no socket") << false;
    }
    void copyOutOfReach()
    {
        QFETCH(bool, hasSocket);
        if (!hasSocket) { // no folder can hold one: each place is a file
            const QString file = m_home->path() + "/file";
            QVERIFY(QFile(file).open(QIODevice::WriteOnly));
            qunsetenv("XDG_RUNTIME_DIR");
            qputenv("XDG_CACHE_HOME", file.toUtf8());
            qputenv("XDG_CONFIG_HOME", file.toUtf8());
            QTest::ignoreMessage(QtWarningMsg, NoSocketFolder);
        }
        const QString settings = m_home->path() + "/config/Venmoor/Stakko.reg";
        SingleInstance first(settings);
        QCOMPARE(first.claim({}), Claim::Only);
        QCOMPARE(first.socketPath().isEmpty(), !hasSocket);
        qputenv("XDG_CONFIG_HOME", config().toUtf8());
        if (hasSocket) // this copy's view: the folder of the socket is not there
            QVERIFY(QDir().rename(runtime(), runtime() + "-elsewhere"));
        qint64 ms = 0;
        QCOMPARE(claimFromAnotherCopy(&ms), Claim::Unreachable);
        QVERIFY2(ms < SingleInstance::UnreachableWaitMs + 1500, qPrintable(QString::number(ms)));
        if (hasSocket)
            QVERIFY2(ms >= SingleInstance::UnreachableWaitMs - 10, qPrintable(QString::number(ms)));
        SingleInstance later(settings);
        QCOMPARE(later.claim({}), Claim::Unreachable);
        QCOMPARE(later.refusal(),
            QString("Stakko is already running with the same settings, but this start cannot "
                    "reach it to bring it to the front. Switch to the running game, or end it "
                    "and start again."));
    }

    // Once the exit save is done the copy lets the lock go, while its process may still be
    // ending: a start waiting for it goes on at once.
    void lockGoesAfterTheExitSave()
    {
        SingleInstance first(settingsFile());
        QCOMPARE(first.claim({}), Claim::Only);
        first.stopAnswering(); // the exit has begun; the save is under way
        auto saved = std::async(std::launch::async, [&first] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            first.release();
        });
        SingleInstance next(settingsFile());
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(next.claim({}), Claim::Only);
        QVERIFY2(clock.elapsed() >= 290 && clock.elapsed() < 1000,
            qPrintable(QString::number(clock.elapsed())));
        saved.get();
    }

    // A lock file that is not a plain file (a link, a folder) is never used: the start says why
    // and ends. A settings folder that cannot be made cannot hold the settings either: no copy
    // can write them, and each runs (the store tells the player what it cannot keep).
    void lockThatCannotBeMade_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Claim>("expected");
        QTest::newRow("link") << "link" << Claim::NoLock;
        QTest::newRow("folder") << "folder" << Claim::NoLock;
        QTest::newRow("no settings folder") << "no folder" << Claim::Only;
    }
    void lockThatCannotBeMade()
    {
        QFETCH(QString, kind);
        QFETCH(Claim, expected);
        QVERIFY(QDir().mkpath(config()));
        if (kind == "no folder")
            QVERIFY(QFile(config() + "/Venmoor").open(QIODevice::WriteOnly));
        SingleInstance first(settingsFile());
        if (kind == "link") {
            QVERIFY(QDir().mkpath(config() + "/Venmoor"));
            QVERIFY(QFile::link(m_home->path() + "/elsewhere", first.lockPath()));
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(first.lockPath()));
        }
        QCOMPARE(first.claim({}), expected);
        if (expected == Claim::NoLock) {
            QVERIFY2(first.refusal().startsWith("Stakko cannot start: " + first.lockPath() + ": "),
                qPrintable(first.refusal()));
        } else {
            SingleInstance second(settingsFile());
            QCOMPARE(second.claim({}), Claim::Only);
        }
        QVERIFY(!QFileInfo::exists(m_home->path() + "/elsewhere"));
    }

    // A socket file that nobody answers on (its copy was killed) is cleared, and the new copy
    // listens in its place.
    void staleSocket()
    {
        int raised = 0;
        SingleInstance first(settingsFile());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un address = addressOf(first.socketPath());
        QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        ::close(fd);
        QVERIFY(QFileInfo::exists(first.socketPath()));

        QCOMPARE(first.claim([&raised] { ++raised; }), Claim::Only);
        QCOMPARE(claimFromAnotherCopy(), Claim::Raised);
        QTRY_COMPARE(raised, 1);
    }

    // Once the running copy ends, the next start is the only copy again.
    void afterTheFirstEnds()
    {
        {
            SingleInstance first(settingsFile());
            QCOMPARE(first.claim({}), Claim::Only);
        }
        SingleInstance next(settingsFile());
        QCOMPARE(next.claim({}), Claim::Only);
    }

    // A running copy that does not answer (stopped: its event loop never turns) is reported
    // after the answer time, never waited on for ever: also when its queue of callers is full,
    // where a connect would block.
    void copyThatDoesNotAnswer()
    {
        SingleInstance first(settingsFile());
        QCOMPARE(first.claim({}), Claim::Only);
        std::vector<int> queued;
        for (int i = 0; i < 40; ++i) {
            const int fd = idleCaller(first.socketPath());
            if (fd >= 0)
                queued.push_back(fd);
        }
        QVERIFY(queued.size() < 40); // the queue is full
        for (const bool fullQueue : {true, false}) {
            SingleInstance second(settingsFile());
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
        auto first = std::make_unique<SingleInstance>(settingsFile());
        QCOMPARE(first->claim({}), Claim::Only);
        first->stopAnswering();
        QVERIFY(!QFileInfo::exists(first->socketPath()));
        qint64 ms = 0;
        QCOMPARE(claimFromAnotherCopy(&ms, 2000, 300), Claim::NoAnswer); // not ended in time
        QVERIFY2(ms >= 290, qPrintable(QString::number(ms)));
        QCOMPARE(SingleInstance::EndWaitMs, 10000);

        // Another process ends within the wait: the start goes on once it has.
        const QByteArray lock = QFile::encodeName(first->lockPath());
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
        SingleInstance next(settingsFile());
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
        SingleInstance first(settingsFile());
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
        SingleInstance first(settingsFile());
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
        // Waited through Qt's own function: a member call of ours on a polymorphic object would
        // have the undefined-behaviour checker look at its type, which it cannot do with no
        // descriptor left.
        QTest::qWait(500);
        const qint64 cpu = cpuMs() - cpuBefore;
        setrlimit(RLIMIT_NOFILE, &old);
        QVERIFY2(cpu < 200, qPrintable(QString::number(cpu)));
        for (int fd : sockets)
            QCOMPARE(::send(fd, "raise\n", 6, MSG_NOSIGNAL), 6);
        QTRY_COMPARE(raised, 3);
        for (int fd : sockets)
            ::close(fd);
    }

    // The folder of the socket: under Flatpak the folder that the instances of the app share in
    // the runtime folder, else the runtime folder when it is this user's alone, else a folder of
    // the game's own (mode 0700) under the cache folder, else under the config folder; a folder
    // of another user, one open to others or a link is never used.
    void privateFolder_data()
    {
        QTest::addColumn<QString>("runtimeSetting");
        QTest::addColumn<QString>("hostile"); // which folders an adversary prepared
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("flatpakId");
        for (const auto &[row, id, hostile, expected] :
            std::initializer_list<std::array<const char *, 4>> {
                {"Flatpak: the app's shared folder", FlatpakId, "app", "app"},
                {"Flatpak: no shared folder", FlatpakId, "", "runtime"},
                {"Flatpak: shared folder open to others", FlatpakId, "app-open", "runtime"},
                {"Flatpak: an id that leaves the folder", "..", "app", "runtime"},
            })
            QTest::newRow(row) << "runtime" << hostile << expected << id;
        QTest::newRow("the runtime folder") << "runtime"
                                            << ""
                                            << "runtime" << QString();
        QTest::newRow("unset") << ""
                               << ""
                               << "cache" << QString();
        QTest::newRow("relative") << "relative/path"
                                  << ""
                                  << "cache" << QString();
        QTest::newRow("missing") << "missing"
                                 << ""
                                 << "cache" << QString();
        QTest::newRow("runtime open to others") << "runtime"
                                                << "runtime-open"
                                                << "cache" << QString();
        QTest::newRow("runtime of another user") << "runtime"
                                                 << "runtime-owner"
                                                 << "cache" << QString();
        QTest::newRow("own folder open to others: closed") << ""
                                                           << "cache-open"
                                                           << "cache" << QString();
        QTest::newRow("own folder of another user") << ""
                                                    << "cache-owner"
                                                    << "config" << QString();
        QTest::newRow("own folder a link") << ""
                                           << "cache-link"
                                           << "config" << QString();
        QTest::newRow("no folder at all") << ""
                                          << "cache-owner config-owner"
                                          << "" << QString();
    }
    void privateFolder()
    {
        QFETCH(QString, runtimeSetting);
        QFETCH(QString, hostile);
        QFETCH(QString, expected);
        QFETCH(QString, flatpakId);
        if (!flatpakId.isEmpty())
            qputenv("FLATPAK_ID", flatpakId.toUtf8());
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
                : h.startsWith("app")                    ? appFolder()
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
            QCOMPARE(::chmod(path.constData(), 0700), 0);
            if (h.endsWith("open"))
                QCOMPARE(::chmod(path.constData(), 0777), 0);
            if (h.endsWith("owner")) {
                QCOMPARE(::chmod(path.constData(), 0700), 0);
                QCOMPARE(::chown(path.constData(), 65534, 65534), 0);
            }
        }

        if (expected.isEmpty()) {
            for (int copy = 0; copy < 2; ++copy)
                QTest::ignoreMessage(QtWarningMsg, NoSocketFolder);
        }
        SingleInstance first(settingsFile());
        const QString folder = expected == "runtime" ? runtime()
            : expected == "app"                      ? appFolder()
            : expected == "cache"                    ? own(cache())
            : expected == "config"                   ? own(config())
                                                     : QString();
        QCOMPARE(first.folder(), folder);
        if (folder.isEmpty()) {
            // Still the one copy, which a later start is told it cannot reach.
            QCOMPARE(first.socketPath(), QString());
            QCOMPARE(first.claim({}), Claim::Only);
            QCOMPARE(claimFromAnotherCopy(), Claim::Unreachable);
            return;
        }
        struct stat info;
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &info), 0);
        QVERIFY(S_ISDIR(info.st_mode));
        QCOMPARE(info.st_uid, ::geteuid());
        QCOMPARE(info.st_mode & 077, 0u);
        QCOMPARE(first.claim({}), Claim::Only);
        QCOMPARE(QFileInfo(first.socketPath()).path(), folder);
        // Never a second copy: a later start finds the first there.
        QCOMPARE(claimFromAnotherCopy(), Claim::Raised);
    }
};

STAKKO_TEST(SingleInstanceTest)
#include "tst_single_instance.moc"
