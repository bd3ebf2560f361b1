// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a device that may be a pad before the game controller library is read: the buttons a
// device has, and the watch on the folder of device files, which takes files that are not
// devices for no pad. Without a pad module, or without SDL, Gamepads finds no pads and nothing
// else changes.
#include "services/input/gamepads.h"
#include "services/input/keyboard_repeat.h"
#include "services/input/pad_devices.h"
#include "test_registry.h"

#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <array>
#include <linux/input.h>
#include <sys/stat.h>

class PadDevicesTest : public QObject
{
    Q_OBJECT

private slots:
    void padButtons_data()
    {
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<bool>("pad");
        QTest::newRow("keyboard") << QList {KEY_ESC, KEY_A, KEY_LEFT, KEY_KP5} << false;
        QTest::newRow("mouse") << QList {BTN_LEFT, BTN_RIGHT, BTN_MIDDLE} << false;
        QTest::newRow("touchpad") << QList {BTN_TOUCH, BTN_TOOL_FINGER} << false;
        QTest::newRow("gamepad") << QList {BTN_SOUTH, BTN_EAST, BTN_START} << true;
        QTest::newRow("joystick") << QList {BTN_TRIGGER, BTN_THUMB} << true;
        QTest::newRow("extra pad buttons only") << QList {BTN_TRIGGER_HAPPY1} << true;
        QTest::newRow("nothing") << QList<int> {} << false;
    }
    void padButtons()
    {
        QFETCH(QList<int>, codes);
        QFETCH(bool, pad);
        std::array<unsigned char, KEY_MAX / 8 + 1> bits {};
        for (int code : codes)
            bits[code / 8] |= 1u << (code % 8);
        QCOMPARE(HasPadButtons(bits.data(), bits.size()), pad);
        // Only the bytes the device reported count.
        QVERIFY(!HasPadButtons(bits.data(), BTN_JOYSTICK / 8));
    }

    // Files there or coming that are not input devices are no pads, and no folder is no pad.
    void watchTakesOtherFilesForNoPad()
    {
        QTemporaryDir folder;
        QFile before(folder.filePath("event0"));
        QVERIFY(before.open(QIODevice::WriteOnly));
        before.close();
        QVERIFY(!MayBePad(before.fileName()));
        QVERIFY(!MayBePad(folder.filePath("event9")));

        PadDeviceWatch watch(folder.path());
        QSignalSpy found(&watch, &PadDeviceWatch::padMayHaveCome);
        QVERIFY(!watch.lookNowAndWatch());
        QFile coming(folder.filePath("event1"));
        QVERIFY(coming.open(QIODevice::WriteOnly));
        coming.close();
        QVERIFY(coming.setPermissions(QFile::ReadOwner));
        QVERIFY(!found.wait(200));

        PadDeviceWatch nowhere(folder.filePath("missing"));
        QVERIFY(!nowhere.lookNowAndWatch());
    }

    // When more changes at once than inotify queues (the system's max_queued_events) come before
    // the watch reads them, the rest, a pad's coming among them, are lost: the watch then looks
    // at the folder again and finds the pad.
    void watchLooksAgainAfterLostNews()
    {
        QFile limit(QStringLiteral("/proc/sys/fs/inotify/max_queued_events"));
        QVERIFY(limit.open(QIODevice::ReadOnly));
        const int queued = limit.readAll().trimmed().toInt();
        if (queued <= 0 || queued > 1 << 20)
            QSKIP("no inotify queue limit to run over");
        QTemporaryDir folder;
        const QByteArray files[]
            = {QFile::encodeName(folder.filePath("a")), QFile::encodeName(folder.filePath("b"))};
        for (const QByteArray &file : files)
            QVERIFY(QFile(QFile::decodeName(file)).open(QIODevice::WriteOnly));

        PadDeviceWatch watch(folder.path());
        watch.setPadTest([](const QString &file) { return file.endsWith("/event7"); });
        QSignalSpy found(&watch, &PadDeviceWatch::padMayHaveCome);
        QVERIFY(!watch.lookNowAndWatch());
        // Two files in turn, so that no change merges with the one before it in the queue.
        for (int i = 0; i <= queued; ++i)
            QCOMPARE(::chmod(files[i % 2].constData(), i % 4 < 2 ? 0600 : 0644), 0);
        // A special file, as device files are (a regular file there is no device at all).
        QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath("event7")).constData(), 0600), 0);
        QVERIFY(found.wait(2000));
        QCOMPARE(found.count(), 1);
    }

    // Without the module the window has no pads, and no timer runs.
    void noModule()
    {
        QWidget window;
        Gamepads pads(&window, [](PadButton, PadContext) { return std::optional<PadKey> {}; });
        pads.setModule(QStringLiteral("/nonexistent/libstakko_gamepad.so"));
        pads.loadModule();
        QCOMPARE(pads.padCount(), 0);
        QVERIFY(!pads.repeatTimer()->isActive());
    }

    // Where the X server cannot be asked (here offscreen), the key repeat is Qt's rate after the
    // X server's default delay.
    void repeatWithoutX()
    {
        const KeyboardRepeat repeat = DesktopKeyboardRepeat();
        QVERIFY(repeat.on);
        QCOMPARE(repeat.delayMs, DefaultRepeatDelayMs);
        QCOMPARE(repeat.intervalMs, 1000 / QGuiApplication::styleHints()->keyboardAutoRepeatRate());
    }
};

STAKKO_TEST(PadDevicesTest)
#include "tst_pad_devices.moc"
