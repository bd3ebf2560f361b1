// SPDX-License-Identifier: GPL-3.0-or-later
// The scoring rules at the edges of their ranges: values an edited settings file could bring in.
// Their values in play are tabled with the counters of a game (tst_game_counters.cpp).
#include "game/scoring.h"
#include "test_registry.h"

#include <QTest>
#include <limits>

namespace {
constexpr qint32 int32Max = std::numeric_limits<qint32>::max();
constexpr qint32 int32Min = std::numeric_limits<qint32>::min();
} // namespace

class ScoringTest : public QObject
{
    Q_OBJECT

private slots:
    // Extreme values saturate at the ends of the 32-bit range instead of overflowing.
    void lockRewardSaturates_data()
    {
        QTest::addColumn<qint32>("score");
        QTest::addColumn<qint32>("level");
        QTest::addColumn<qint32>("noPreview");
        QTest::addColumn<qint32>("dropBonus");
        QTest::addColumn<qint32>("expected");

        QTest::newRow("level 1 near the top") << int32Max - 2 << 0 << 0 << 0 << int32Max;
        QTest::newRow("minimum near the top") << int32Max - 3 << 1 << 0 << -50 << int32Max;
        QTest::newRow("reward near the top") << int32Max - 3 << 5 << 1 << 0 << int32Max;
        QTest::newRow("huge level and preview") << 0 << int32Max << int32Max << 0 << int32Max;
        QTest::newRow("huge negative preview") << 0 << 0 << int32Min << 0 << int32Min;
        QTest::newRow("below the bottom") << int32Min << 0 << -5 << 0 << int32Min;
        QTest::newRow("just inside the top") << int32Max - 8 << 1 << 0 << 0 << int32Max;
    }
    void lockRewardSaturates()
    {
        QFETCH(qint32, score);
        QFETCH(qint32, level);
        QFETCH(qint32, noPreview);
        QFETCH(qint32, dropBonus);
        QFETCH(qint32, expected);
        QCOMPARE(LockReward(score, level, noPreview, dropBonus), expected);
    }

    // Counts outside the table's 0..5 fall back to its ends.
    void lineClearBonusOutsideTheTable_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("points");

        QTest::newRow("negative") << -1 << 0;
        QTest::newRow("most negative") << std::numeric_limits<int>::min() << 0;
        QTest::newRow("four, the most in play") << 4 << 800;
        QTest::newRow("five") << 5 << 900;
        QTest::newRow("six") << 6 << 900;
        QTest::newRow("largest") << std::numeric_limits<int>::max() << 900;
    }
    void lineClearBonusOutsideTheTable()
    {
        QFETCH(int, rows);
        QFETCH(int, points);
        QCOMPARE(LineClearBonus(rows), points);
    }

    // Counters from an edited settings file cannot overflow the level-up threshold.
    void levelUpWithExtremeCounters()
    {
        QVERIFY(!levelUpAfterLock(0, int32Max, int32Max).due);
        const LevelUp up = levelUpAfterLock(0, int32Max, int32Min);
        QVERIFY(up.due);
        QCOMPARE(up.levelLines, int32Max);
    }

    // Counters stop at the ends of the 32-bit range instead of wrapping round.
    void addPointsSaturates()
    {
        QCOMPARE(AddPoints(10, 5), 15);
        QCOMPARE(AddPoints(0, -1), -1);
        QCOMPARE(AddPoints(int32Max - 1, 5), int32Max);
        QCOMPARE(AddPoints(int32Min + 1, -5), int32Min);
    }
};

STAKKO_TEST(ScoringTest)
#include "tst_scoring.moc"
