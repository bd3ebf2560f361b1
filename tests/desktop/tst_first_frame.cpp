// SPDX-License-Identifier: GPL-3.0-or-later
// AfterFirstFrame: the action waits for the shown window's first expose and runs once, from the
// event loop; it is dropped when the window goes first.
#include "desktop/first_frame.h"
#include "test_registry.h"

#include <QTest>
#include <QWidget>

class FirstFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void runsOnceAfterTheFirstExpose()
    {
        QWidget window;
        window.resize(100, 100);
        window.show();
        int runs = 0;
        AfterFirstFrame(&window, [&runs] { ++runs; });
        QCOMPARE(runs, 0); // never from inside the call
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(runs, 1);
        window.hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
        QCOMPARE(runs, 1);
    }

    void droppedWhenTheWindowGoes()
    {
        int runs = 0;
        {
            QWidget window;
            window.show();
            AfterFirstFrame(&window, [&runs] { ++runs; });
        }
        QTest::qWait(50);
        QCOMPARE(runs, 0);
    }
};

STAKKO_TEST(FirstFrameTest)
#include "tst_first_frame.moc"
