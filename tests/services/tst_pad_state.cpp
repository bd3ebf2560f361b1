// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons each pad holds: presses and releases once each, the left stick out past half its
// travel and back within three eighths, and everything let go when a pad goes.
#include "services/input/pad_state.h"
#include "test_registry.h"

#include <QTest>

namespace {
PadEvent stick(int pad, int value)
{
    return {PadEvent::StickX, pad, PadButton::A, value};
}

PadEvent button(int pad, PadButton which, bool down)
{
    return {down ? PadEvent::ButtonDown : PadEvent::ButtonUp, pad, which, 0};
}

// The changes as text: "+L" StickLeft down, "-R" StickRight up.
QString changesOf(const std::vector<PadState::Change> &changes)
{
    QString text;
    for (const PadState::Change &change : changes)
        text += QString(change.down ? "+" : "-")
            + (change.button == PadButton::StickLeft ? "L" : "R");
    return text;
}
} // namespace

class PadStateTest : public QObject
{
    Q_OBJECT

private slots:
    // The stick's places in turn, and what each one holds or lets go.
    void stick_data()
    {
        QTest::addColumn<QList<int>>("places");
        QTest::addColumn<QStringList>("changes");
        const int half = PadEvent::StickTravel / 2;
        const int back = PadEvent::StickTravel * 3 / 8;
        QTest::newRow("half way is not out") << QList {-half, half} << QStringList {"", ""};
        QTest::newRow("past half, left and right")
            << QList {-half - 1, 0, half + 1, 0} << QStringList {"+L", "-L", "+R", "-R"};
        QTest::newRow("all the way") << QList {-PadEvent::StickTravel, PadEvent::StickTravel - 1}
                                     << QStringList {"+L", "-L+R"};
        QTest::newRow("held until back within three eighths")
            << QList {-half - 1, -half + 1, -back, -back + 1} << QStringList {"+L", "", "", "-L"};
        QTest::newRow("wobbling past half presses once") << QList {half + 1, half - 100, half + 100,
            back - 1, half + 1} << QStringList {"+R", "", "", "-R", "+R"};
    }
    void stick()
    {
        QFETCH(QList<int>, places);
        QFETCH(QStringList, changes);
        PadState state;
        state.apply({PadEvent::Added, 3});
        for (int n = 0; n < places.size(); ++n)
            QCOMPARE(changesOf(state.apply(::stick(3, places[n]))), changes[n]);
    }

    // A button held is pressed once, let go once; two pads hold theirs each.
    void buttonsOfTwoPads()
    {
        PadState state;
        state.apply({PadEvent::Added, 1});
        state.apply({PadEvent::Added, 2});
        QCOMPARE(state.padCount(), 2);
        using Changes = std::vector<PadState::Change>;
        QCOMPARE(state.apply(button(1, PadButton::A, true)), (Changes {{1, PadButton::A, true}}));
        QCOMPARE(state.apply(button(1, PadButton::A, true)), Changes {});
        QCOMPARE(state.apply(button(2, PadButton::A, true)), (Changes {{2, PadButton::A, true}}));
        QCOMPARE(state.apply(button(1, PadButton::A, false)), (Changes {{1, PadButton::A, false}}));
        QCOMPARE(state.apply(button(1, PadButton::A, false)), Changes {});
        QCOMPARE(state.apply(button(2, PadButton::B, false)), Changes {});
    }

    // A pad that goes lets go of all it held, its stick too; another pad's buttons stay.
    void padThatGoes()
    {
        PadState state;
        state.apply({PadEvent::Added, 1});
        state.apply({PadEvent::Added, 2});
        state.apply(button(1, PadButton::DPadLeft, true));
        state.apply(button(1, PadButton::Start, true));
        state.apply(::stick(1, -30000));
        state.apply(button(2, PadButton::X, true));
        const std::vector<PadState::Change> changes = state.apply({PadEvent::Removed, 1});
        QCOMPARE(changes.size(), std::size_t(3));
        for (const PadState::Change &change : changes) {
            QCOMPARE(change.pad, 1);
            QVERIFY(!change.down);
        }
        QCOMPARE(state.padCount(), 1);
        QCOMPARE(state.apply({PadEvent::Removed, 1}), std::vector<PadState::Change> {});
        QCOMPARE(state.apply(button(2, PadButton::X, false)).size(), std::size_t(1));
    }
};

STAKKO_TEST(PadStateTest)
#include "tst_pad_state.moc"
