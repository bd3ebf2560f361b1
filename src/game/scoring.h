// SPDX-License-Identifier: GPL-3.0-or-later
// The rules that turn locked pieces and cleared rows into points, levels and fall speed.
#pragma once

#include <QtGlobal>
#include <array>

// Fall-step interval in milliseconds for each level index 0 to 9 (shown to the player as 1 to 10).
inline constexpr std::array<int, 10> LevelIntervals {
    800, 700, 600, 400, 300, 200, 150, 100, 70, 50};

// Points for the rows cleared by one lock; five or more rows score as five, no rows as none.
int LineClearBonus(int rows);

// The score after the points for one locked piece are added. noPreview is 1 with the next-piece
// preview hidden (worth half as much again); dropBonus is the piece's move count, held as a
// non-positive number, which lowers the reward above the first level but not below 7. The
// reward is (1 + noPreview / 2) x (4 x level + 4), plus dropBonus above the first level; it is
// added to the score in floating point and the sum truncated toward zero, and a result beyond
// the 32-bit range saturates.
qint32 LockReward(qint32 score, qint32 level, qint32 noPreview, qint32 dropBonus);

struct LevelUp
{
    bool due = false;
    qint32 levelLines = 0; // rows left over toward the next level
    qint32 levelStep = 0; // factor of the next threshold
};

// Whether a lock that left levelLines rows uncounted toward a level raises the level by one, and
// the counters after it. A game at the last level index (9) never levels up, and at most one level
// is gained per lock, however many rows are waiting.
LevelUp levelUpAfterLock(qint32 level, qint32 levelLines, qint32 levelStep);

// value + points, held within the 32-bit range: counters of a very long game stop at the limit
// instead of wrapping round.
qint32 AddPoints(qint32 value, qint64 points);
