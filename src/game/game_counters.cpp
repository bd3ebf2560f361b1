// SPDX-License-Identifier: GPL-3.0-or-later
// GameCounters: the bookkeeping of a lock, a move and a drop over the scoring rules.
#include "game/game_counters.h"

#include "game/scoring.h"

GameCounters GameCounters::newGame(qint32 startLevel)
{
    GameCounters counters;
    counters.levelStep = startLevel;
    return counters;
}

void GameCounters::chargeMove()
{
    dropBonus = AddPoints(dropBonus, -1);
}

void GameCounters::addDrop(qint32 rows)
{
    score = AddPoints(score, rows);
}

bool GameCounters::lock(qint32 level, qint32 noPreview, qint32 rows)
{
    score = LockReward(score, level, noPreview, dropBonus);
    dropBonus = 0;
    score = AddPoints(score, LineClearBonus(rows));
    lines = AddPoints(lines, rows);
    levelLines = AddPoints(levelLines, rows);

    const LevelUp up = levelUpAfterLock(level, levelLines, levelStep);
    levelLines = up.levelLines;
    levelStep = up.levelStep;
    return up.due;
}
