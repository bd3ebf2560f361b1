// SPDX-License-Identifier: GPL-3.0-or-later
// The counters of a game: what a lock, a move and a drop do to the score, the rows and the
// level-up bookkeeping.
#include "game/game_counters.h"
#include "test_registry.h"

#include <QTest>
#include <limits>

Q_DECLARE_METATYPE(GameCounters)

char *toString(const GameCounters &c)
{
    return qstrdup(qPrintable(QStringLiteral("score %1, lines %2, levelLines %3, levelStep %4, "
                                             "dropBonus %5")
                                  .arg(c.score)
                                  .arg(c.lines)
                                  .arg(c.levelLines)
                                  .arg(c.levelStep)
                                  .arg(c.dropBonus)));
}

namespace {
constexpr qint32 int32Max = std::numeric_limits<qint32>::max();

GameCounters counters(
    qint32 score, qint32 lines, qint32 levelLines, qint32 levelStep, qint32 dropBonus = 0)
{
    return {score, lines, levelLines, levelStep, dropBonus};
}
} // namespace

class GameCountersTest : public QObject
{
    Q_OBJECT

private slots:
    // One lock: the piece's reward by level index, preview and moves (never below 7 above the
    // first level), the bonus for the rows, the rows counted, and a level-up when more than
    // 10 x levelStep + 10 rows are waiting, at most one per lock and none at the last level.
    void lock_data()
    {
        QTest::addColumn<qint32>("level");
        QTest::addColumn<qint32>("noPreview");
        QTest::addColumn<GameCounters>("before");
        QTest::addColumn<qint32>("rows");
        QTest::addColumn<GameCounters>("after");
        QTest::addColumn<bool>("levelUp");

        // The piece's reward.
        QTest::newRow("level 1, preview on")
            << 0 << 0 << counters(0, 0, 0, 0) << 0 << counters(4, 0, 0, 0) << false;
        QTest::newRow("level 1, moves are free")
            << 0 << 0 << counters(0, 0, 0, 0, -5) << 0 << counters(4, 0, 0, 0) << false;
        QTest::newRow("level 1, preview off")
            << 0 << 1 << counters(0, 0, 0, 0, -3) << 0 << counters(6, 0, 0, 0) << false;
        QTest::newRow("level 2, no move")
            << 1 << 0 << counters(0, 0, 0, 1) << 0 << counters(8, 0, 0, 1) << false;
        QTest::newRow("level 2, one move")
            << 1 << 0 << counters(0, 0, 0, 1, -1) << 0 << counters(7, 0, 0, 1) << false;
        QTest::newRow("level 2, three moves: minimum 7")
            << 1 << 0 << counters(0, 0, 0, 1, -3) << 0 << counters(7, 0, 0, 1) << false;
        QTest::newRow("level 2, many moves: minimum 7")
            << 1 << 0 << counters(1234, 0, 0, 1, -100) << 0 << counters(1241, 0, 0, 1) << false;
        QTest::newRow("level 4, preview on")
            << 3 << 0 << counters(1234, 0, 0, 3) << 0 << counters(1250, 0, 0, 3) << false;
        QTest::newRow("level 4, preview off")
            << 3 << 1 << counters(0, 0, 0, 3) << 0 << counters(24, 0, 0, 3) << false;
        QTest::newRow("level 5, preview off, two moves")
            << 4 << 1 << counters(0, 0, 0, 4, -2) << 0 << counters(28, 0, 0, 4) << false;
        QTest::newRow("level 10, preview off")
            << 9 << 1 << counters(0, 0, 0, 9) << 0 << counters(60, 0, 0, 9) << false;
        // An edited settings file can bring other preview values; the same formula applies, and
        // the minimum holds only above the first level.
        QTest::newRow("level 1, preview value -3")
            << 0 << -3 << counters(0, 0, 0, 0) << 0 << counters(-2, 0, 0, 0) << false;
        QTest::newRow("level 2, preview value -1: minimum 7")
            << 1 << -1 << counters(0, 0, 0, 1) << 0 << counters(7, 0, 0, 1) << false;
        QTest::newRow("level 2, preview value 3")
            << 1 << 3 << counters(0, 0, 0, 1) << 0 << counters(20, 0, 0, 1) << false;

        // Rows: their bonus, whatever the level, and their count.
        QTest::newRow("one row") << 0 << 0 << counters(10, 3, 3, 0) << 1 << counters(114, 4, 4, 0)
                                 << false;
        QTest::newRow("two rows") << 0 << 0 << counters(0, 0, 0, 0) << 2 << counters(204, 2, 2, 0)
                                  << false;
        QTest::newRow("three rows")
            << 2 << 0 << counters(0, 0, 0, 2) << 3 << counters(412, 3, 3, 2) << false;
        QTest::newRow("level 10, four rows")
            << 9 << 0 << counters(500, 0, 0, 9) << 4 << counters(1340, 4, 4, 9) << false;

        // Level-ups.
        QTest::newRow("from level 1, the 10th row: not yet")
            << 0 << 0 << counters(0, 9, 9, 0) << 1 << counters(104, 10, 10, 0) << false;
        QTest::newRow("from level 1, the 11th row")
            << 0 << 0 << counters(0, 10, 10, 0) << 1 << counters(104, 11, 1, 1) << true;
        QTest::newRow("from level 2, the 21st row")
            << 1 << 0 << counters(0, 20, 20, 1) << 1 << counters(108, 21, 1, 1) << true;
        QTest::newRow("from level 9, the 91st row")
            << 8 << 0 << counters(0, 90, 90, 8) << 1 << counters(136, 91, 1, 1) << true;
        QTest::newRow("after a level-up, 20 rows: not yet")
            << 1 << 0 << counters(0, 30, 19, 1) << 1 << counters(108, 31, 20, 1) << false;
        QTest::newRow("after a level-up, 21 rows")
            << 2 << 0 << counters(0, 31, 20, 1) << 1 << counters(112, 32, 1, 1) << true;
        QTest::newRow("eight rows, then four: two carry over")
            << 0 << 0 << counters(0, 8, 8, 0) << 4 << counters(804, 12, 2, 1) << true;
        QTest::newRow("rows waiting: one level per lock")
            << 0 << 0 << counters(0, 46, 46, 0) << 4 << counters(804, 50, 40, 1) << true;
        QTest::newRow("rows still waiting, no rows: one more level")
            << 1 << 0 << counters(0, 50, 40, 1) << 0 << counters(8, 50, 20, 1) << true;
        QTest::newRow("last level: rows count, no level-up")
            << 9 << 0 << counters(0, 996, 996, 9) << 4 << counters(840, 1000, 1000, 9) << false;

        // Counters stop at the top of the 32-bit range instead of wrapping round.
        QTest::newRow("score at the top") << 0 << 0 << counters(int32Max - 2, 0, 0, 0) << 1
                                          << counters(int32Max, 1, 1, 0) << false;
        QTest::newRow("lines at the top") << 9 << 0 << counters(0, int32Max - 1, int32Max - 1, 9)
                                          << 4 << counters(840, int32Max, int32Max, 9) << false;
    }
    void lock()
    {
        QFETCH(qint32, level);
        QFETCH(qint32, noPreview);
        QFETCH(GameCounters, before);
        QFETCH(qint32, rows);
        QFETCH(GameCounters, after);
        QFETCH(bool, levelUp);
        GameCounters game = before;
        QCOMPARE(game.lock(level, noPreview, rows), levelUp);
        QCOMPARE(game, after);
    }

    // A new game: everything zero but the level step, the starting level index.
    void newGame()
    {
        QCOMPARE(GameCounters::newGame(0), counters(0, 0, 0, 0));
        QCOMPARE(GameCounters::newGame(6), counters(0, 0, 0, 6));
    }

    // A move or turn lowers the piece's worth by one; a drop scores its rows at once.
    void movesAndDrops()
    {
        GameCounters game = counters(100, 5, 5, 1);
        game.chargeMove();
        game.chargeMove();
        QCOMPARE(game, counters(100, 5, 5, 1, -2));
        game.addDrop(17);
        game.addDrop(0);
        QCOMPARE(game, counters(117, 5, 5, 1, -2));
        QVERIFY(!game.lock(1, 0, 0));
        QCOMPARE(game, counters(124, 5, 5, 1)); // 8 less 2 moves: the minimum 7
    }

    // Clearing one row per lock through a whole game: the first level-up comes with more than
    // 10 x start + 10 rows, every later one with more than 20 further rows, up to the last level.
    void levelUpsInAGame_data()
    {
        QTest::addColumn<qint32>("startLevel");
        QTest::addColumn<QList<qint32>>("levelUpRows");

        QTest::newRow("from 1") << 0 << QList<qint32> {11, 31, 51, 71, 91, 111, 131, 151, 171};
        QTest::newRow("from 2") << 1 << QList<qint32> {21, 41, 61, 81, 101, 121, 141, 161};
        QTest::newRow("from 9") << 8 << QList<qint32> {91};
        QTest::newRow("from 10") << 9 << QList<qint32> {};
    }
    void levelUpsInAGame()
    {
        QFETCH(qint32, startLevel);
        QFETCH(QList<qint32>, levelUpRows);
        GameCounters game = GameCounters::newGame(startLevel);
        qint32 level = startLevel;
        QList<qint32> rowsAtLevelUp;
        while (game.lines < 250) {
            if (game.lock(level, 0, 1)) {
                ++level;
                rowsAtLevelUp << game.lines;
            }
        }
        QCOMPARE(rowsAtLevelUp, levelUpRows);
        QCOMPARE(level, 9);
    }
};

STAKKO_TEST(GameCountersTest)
#include "tst_game_counters.moc"
