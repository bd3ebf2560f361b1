// When cleared rows raise the level, and what carries over to the next level.
#include "scoring.h"
#include "test_registry.h"

#include <QTest>
#include <limits>

namespace {
// The level counters of one game, advanced lock by lock as the main window does.
struct LevelCounters
{
    qint32 level = 0;
    qint32 levelLines = 0;
    qint32 levelStep = 0;
    qint32 lines = 0;

    static LevelCounters startingAt(qint32 level) { return {level, 0, level, 0}; }

    // Returns whether this lock raised the level.
    bool lock(qint32 rows)
    {
        lines += rows;
        levelLines += rows;
        const LevelUp up = levelUpAfterLock(level, levelLines, levelStep);
        levelLines = up.levelLines;
        levelStep = up.levelStep;
        if (up.due)
            ++level;
        return up.due;
    }
};
} // namespace

class TestLevelUp : public QObject
{
    Q_OBJECT

private slots:
    // Clearing one row per lock, the first level-up comes with more than 10 x start + 10 rows
    // and every later one with more than 20 further rows.
    void thresholds_data()
    {
        QTest::addColumn<qint32>("startLevel");
        QTest::addColumn<qint32>("firstLevelUpRow");
        QTest::addColumn<qint32>("secondLevelUpRow");

        QTest::newRow("from 1") << 0 << 11 << 31;
        QTest::newRow("from 2") << 1 << 21 << 41;
        QTest::newRow("from 9") << 8 << 91 << -1; // the level after 9 is the last
    }
    void thresholds()
    {
        QFETCH(qint32, startLevel);
        QFETCH(qint32, firstLevelUpRow);
        QFETCH(qint32, secondLevelUpRow);

        auto game = LevelCounters::startingAt(startLevel);
        QList<qint32> levelUpRows;
        while (game.lines < 200) {
            if (game.lock(1))
                levelUpRows << game.lines;
        }
        QCOMPARE(levelUpRows.value(0, -1), firstLevelUpRow);
        QCOMPARE(levelUpRows.value(1, -1), secondLevelUpRow);
        QCOMPARE(game.level, 9); // reached within 200 rows from any of these, and kept
    }

    // Eight rows, then a lock that clears four: the level rises and two rows carry over toward
    // the next threshold, which then needs more than 20.
    void surplusCarriesOver()
    {
        auto game = LevelCounters::startingAt(0);
        for (int i = 0; i < 8; ++i)
            QVERIFY(!game.lock(1));
        QVERIFY(game.lock(4));
        QCOMPARE(game.level, 1);
        QCOMPARE(game.levelLines, 2);
        QCOMPARE(game.levelStep, 1);

        for (int i = 0; i < 18; ++i)
            QVERIFY(!game.lock(1));
        QCOMPARE(game.levelLines, 20);
        QVERIFY(game.lock(1));
        QCOMPARE(game.level, 2);
        QCOMPARE(game.levelLines, 1);
    }

    // A lock with no rows can still level up when rows are waiting, but only one level at once.
    void atMostOneLevelPerLock()
    {
        const LevelUp first = levelUpAfterLock(0, 50, 0);
        QVERIFY(first.due);
        QCOMPARE(first.levelLines, 40);
        QCOMPARE(first.levelStep, 1);

        const LevelUp second = levelUpAfterLock(1, first.levelLines, first.levelStep);
        QVERIFY(second.due);
        QCOMPARE(second.levelLines, 20);

        const LevelUp third = levelUpAfterLock(2, second.levelLines, second.levelStep);
        QVERIFY(!third.due);
        QCOMPARE(third.levelLines, 20);
    }

    // A game at the last level never levels up, though its rows still count.
    void lastLevelNeverRises()
    {
        auto game = LevelCounters::startingAt(9);
        for (int i = 0; i < 250; ++i)
            QVERIFY(!game.lock(4));
        QCOMPARE(game.level, 9);
        QCOMPARE(game.levelLines, 1000);
        QCOMPARE(game.levelStep, 9);
    }

    // Counters from an edited settings file cannot overflow the threshold.
    void extremeCountersStayDefined()
    {
        const qint32 big = std::numeric_limits<qint32>::max();
        QVERIFY(!levelUpAfterLock(0, big, big).due);
        const LevelUp up = levelUpAfterLock(0, big, std::numeric_limits<qint32>::min());
        QVERIFY(up.due);
        QCOMPARE(up.levelLines, big);
    }
};

STAKKO_TEST(TestLevelUp)
#include "tst_level_up.moc"
