// SPDX-License-Identifier: GPL-3.0-or-later
// The platform the game asks Qt for in each kind of session, and the desktop entry its windows
// name.
#include "desktop/desktop_session.h"
#include "core/stakko_config.h"
#include "test_registry.h"

#include <QGuiApplication>
#include <QTest>

class DesktopSessionTest : public QObject
{
    Q_OBJECT

private slots:
    // X11 through XWayland wherever a Wayland session has an X server, Wayland where it has
    // none; an X11 session keeps Qt's own choice, and so does a platform the player named.
    void platform_data()
    {
        QTest::addColumn<QByteArray>("chosen"); // QT_QPA_PLATFORM
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<QByteArray>("sessionType");
        QTest::addColumn<QByteArray>("platform");
        QTest::newRow("X11 session") << QByteArray() << QByteArray(":0") << QByteArray()
                                     << QByteArray("x11") << QByteArray();
        QTest::newRow("Wayland with XWayland")
            << QByteArray() << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("wayland")
            << QByteArray("xcb;wayland");
        QTest::newRow("Wayland socket, no session type")
            << QByteArray() << QByteArray(":1") << QByteArray("wayland-1") << QByteArray()
            << QByteArray("xcb;wayland");
        QTest::newRow("Wayland without an X server")
            << QByteArray() << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland")
            << QByteArray("wayland");
        QTest::newRow("the player's choice")
            << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0")
            << QByteArray("wayland") << QByteArray();
        QTest::newRow("no session at all")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray() << QByteArray();
    }
    void platform()
    {
        QFETCH(QByteArray, chosen);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(QByteArray, sessionType);
        QFETCH(QByteArray, platform);
        QCOMPARE(PlatformForSession({chosen, display, waylandDisplay, sessionType}), platform);
    }

    // The game's windows name the desktop entry by its id; outside a Wayland session the
    // platform is left as it was. The offscreen platform of the tests reports a minimise as X11
    // does.
    void desktopEntry()
    {
        const QByteArray before = qgetenv("QT_QPA_PLATFORM");
        ChooseDesktopPlatform();
        QCOMPARE(QGuiApplication::desktopFileName(), QString("com.venmoor.Stakko"));
        QCOMPARE(QByteArray(StakkoConfig::DesktopFileId), QByteArray("com.venmoor.Stakko"));
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), before);
        QVERIFY(DesktopReportsMinimise());
    }
};

STAKKO_TEST(DesktopSessionTest)
#include "tst_desktop_session.moc"
