// SPDX-License-Identifier: GPL-3.0-or-later
// The test runner's own guard, run with a short time limit: a modal dialog no test claimed and a
// wait that never ends each fail their own test, and the run goes on to the next one. CTest
// checks the output (tests/CMakeLists.txt).
#include "modal_helper.h"
#include "test_registry.h"

#include <QMessageBox>
#include <QTest>
#include <QTestEventLoop>

class RunnerGuardTest : public QObject
{
    Q_OBJECT

private slots:
    void unclaimedModal() { QMessageBox::information(nullptr, "Stakko", "Nobody claimed me"); }

    void claimedModal()
    {
        QCOMPARE(ModalHelper::messageFrom(
                     [] { QMessageBox::information(nullptr, "Stakko", "Claimed"); }),
            QString("Claimed"));
    }

    void endlessWait() { QTestEventLoop::instance().enterLoop(600); }

    void runGoesOn() { QVERIFY(true); }
};

STAKKO_TEST(RunnerGuardTest)
#include "tst_runner_guard.moc"
