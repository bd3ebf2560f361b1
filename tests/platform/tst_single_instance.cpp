// One copy per user: the first claim listens, a later one reaches it and asks it to come to the
// front, and a socket left by a killed copy does not stop the next start.
#include "single_instance.h"
#include "test_registry.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class SingleInstanceTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_runtime;
    QByteArray m_oldRuntime;

private slots:
    void init()
    {
        m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        m_runtime = std::make_unique<QTemporaryDir>();
        qputenv("XDG_RUNTIME_DIR", m_runtime->path().toUtf8());
    }
    void cleanup()
    {
        qputenv("XDG_RUNTIME_DIR", m_oldRuntime);
        m_runtime.reset();
    }

    // The second claim finds the first, which is asked to come to the front once per start.
    void secondCopyRaisesFirst()
    {
        int raised = 0;
        SingleInstance first;
        QCOMPARE(first.socketPath(), m_runtime->path() + "/Stakko.instance");
        QVERIFY(first.claim([&raised] { ++raised; }));
        {
            SingleInstance second;
            QVERIFY(!second.claim([] { QFAIL("the second copy was asked to come forward"); }));
        }
        QTRY_COMPARE(raised, 1);
        SingleInstance third;
        QVERIFY(!third.claim({}));
        QTRY_COMPARE(raised, 2);
    }

    // A socket file that nobody answers on (its copy was killed) is cleared, and the new copy
    // listens in its place.
    void staleSocket()
    {
        const QByteArray path = (m_runtime->path() + "/Stakko.instance").toUtf8();
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        ::close(fd);
        QVERIFY(QFileInfo::exists(path));

        int raised = 0;
        SingleInstance first;
        QVERIFY(first.claim([&raised] { ++raised; }));
        SingleInstance second;
        QVERIFY(!second.claim({}));
        QTRY_COMPARE(raised, 1);
    }

    // Once the running copy ends, the next start is the only copy again.
    void afterTheFirstEnds()
    {
        {
            SingleInstance first;
            QVERIFY(first.claim({}));
        }
        SingleInstance next;
        QVERIFY(next.claim({}));
    }
};

STAKKO_TEST(SingleInstanceTest)
#include "tst_single_instance.moc"
