// SPDX-License-Identifier: GPL-3.0-or-later
// What the program does when something goes wrong at run time: an error escaping a handler is
// shown in one error box and the program goes on.
#include "main_form_fixture.h"
#include "modal_helper.h"
#include "test_registry.h"

#include <QTimer>
#include <stdexcept>

class RobustnessTest : public QObject
{
    Q_OBJECT

private slots:
    // An exception thrown by an event handler reaches the error box, captioned with the title.
    void errorInAHandler()
    {
        MainFormFixture f;
        QTimer::singleShot(0, f.form.get(), [] { throw std::runtime_error("The disk is full"); });
        QString caption;
        const QString text = ModalHelper::messageFrom([] { QTest::qWait(50); }, &caption);
        QCOMPARE(text, QString("The disk is full"));
        QCOMPARE(caption, QString("Stakko"));
        f.form->MMNewItemClick(); // and the game goes on
        QCOMPARE(f.form->FGameOver, GameRunning);
    }
};

STAKKO_TEST(RobustnessTest)
#include "tst_robustness.moc"
