// Points for a locked piece and for cleared rows.
#include "scoring.h"
#include "test_registry.h"

#include <QTest>
#include <limits>

namespace {
constexpr qint32 int32Max = std::numeric_limits<qint32>::max();
constexpr qint32 int32Min = std::numeric_limits<qint32>::min();
} // namespace

class TestScoring : public QObject
{
    Q_OBJECT

private slots:
    // What one locked piece is worth, by level index, preview and moves made on the piece.
    void lockReward_data()
    {
        QTest::addColumn<qint32>("level");
        QTest::addColumn<qint32>("noPreview");
        QTest::addColumn<qint32>("dropBonus");
        QTest::addColumn<qint32>("reward");

        QTest::newRow("level 1, preview on") << 0 << 0 << 0 << 4;
        QTest::newRow("level 1, preview on, moves are free") << 0 << 0 << -5 << 4;
        QTest::newRow("level 1, preview off") << 0 << 1 << -3 << 6;
        QTest::newRow("level 2, preview on, no move") << 1 << 0 << 0 << 8;
        QTest::newRow("level 2, preview on, one move") << 1 << 0 << -1 << 7;
        QTest::newRow("level 2, preview on, three moves: minimum 7") << 1 << 0 << -3 << 7;
        QTest::newRow("level 2, preview on, many moves: minimum 7") << 1 << 0 << -100 << 7;
        QTest::newRow("level 4, preview on") << 3 << 0 << 0 << 16;
        QTest::newRow("level 4, preview off") << 3 << 1 << 0 << 24;
        QTest::newRow("level 5, preview off, two moves") << 4 << 1 << -2 << 28;
        QTest::newRow("level 10, preview on, no move") << 9 << 0 << 0 << 40;
        QTest::newRow("level 10, preview off, no move") << 9 << 1 << 0 << 60;
        // An edited settings file can bring other preview values; the same formula applies, and
        // the minimum holds only above the first level.
        QTest::newRow("level 1, preview value -3") << 0 << -3 << 0 << -2;
        QTest::newRow("level 2, preview value -1: minimum 7") << 1 << -1 << 0 << 7;
        QTest::newRow("level 2, preview value 3") << 1 << 3 << 0 << 20;
    }
    void lockReward()
    {
        QFETCH(qint32, level);
        QFETCH(qint32, noPreview);
        QFETCH(qint32, dropBonus);
        QFETCH(qint32, reward);
        for (const qint32 score : {0, 1234})
            QCOMPARE(LockReward(score, level, noPreview, dropBonus), score + reward);
    }

    // A full lock at the last level with four rows: 40 for the piece and 800 for the rows.
    void lockWithFourRowsAtLastLevel()
    {
        const qint32 score = LockReward(500, 9, 0, 0) + LineClearBonus(4);
        QCOMPARE(score, 500 + 40 + 800);
    }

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

    // Counters stop at the ends of the 32-bit range instead of wrapping round.
    void addPointsSaturates()
    {
        QCOMPARE(AddPoints(10, 5), 15);
        QCOMPARE(AddPoints(0, -1), -1);
        QCOMPARE(AddPoints(int32Max - 1, 5), int32Max);
        QCOMPARE(AddPoints(int32Min + 1, -5), int32Min);
    }
};

STAKKO_TEST(TestScoring)
#include "tst_scoring.moc"
