// SPDX-License-Identifier: GPL-3.0-or-later
// Scoring and level-up rules. The lock reward is computed in floating point: with the values the
// game uses every step is exact, and the floating-point form fixes the minimum and the rounding
// for any other value an edited settings file might bring in.
#include "game/scoring.h"

#include <cmath>
#include <limits>

namespace {
constexpr std::array<int, 6> lineClearPoints {0, 100, 200, 400, 800, 900};
constexpr int minimumLockReward = 7;

// Truncation toward zero that stays defined beyond the 32-bit range.
qint32 truncToInt32(double value)
{
    constexpr double low = std::numeric_limits<qint32>::min();
    constexpr double high = std::numeric_limits<qint32>::max();
    if (value <= low)
        return std::numeric_limits<qint32>::min();
    if (value >= high)
        return std::numeric_limits<qint32>::max();
    return qint32(std::trunc(value));
}
} // namespace

int LineClearBonus(int rows)
{
    if (rows <= 0)
        return 0;
    const auto last = int(lineClearPoints.size()) - 1;
    return lineClearPoints[std::size_t(rows < last ? rows : last)];
}

qint32 LockReward(qint32 score, qint32 level, qint32 noPreview, qint32 dropBonus)
{
    const double previewFactor = 1.0 + 0.5 * double(noPreview);
    if (level == 0)
        return truncToInt32(previewFactor * 4.0 + double(score));

    const double reward = previewFactor * (4.0 * double(level) + 4.0) + double(dropBonus);
    if (reward >= minimumLockReward)
        return truncToInt32(reward + double(score));
    return truncToInt32(double(score) + minimumLockReward);
}

LevelUp levelUpAfterLock(qint32 level, qint32 levelLines, qint32 levelStep)
{
    constexpr qint32 lastLevel = qint32(LevelIntervals.size()) - 1;
    if (level == lastLevel)
        return {false, levelLines, levelStep};
    // In 64 bits so that no stored value, however odd, can overflow the threshold.
    const qint64 threshold = 10 * qint64(levelStep) + 10;
    if (qint64(levelLines) <= threshold)
        return {false, levelLines, levelStep};
    const qint64 left = qint64(levelLines) - threshold;
    return {true, qint32(qMin<qint64>(left, std::numeric_limits<qint32>::max())), 1};
}

qint32 AddPoints(qint32 value, qint64 points)
{
    const qint64 sum = qint64(value) + points;
    constexpr qint64 low = std::numeric_limits<qint32>::min();
    constexpr qint64 high = std::numeric_limits<qint32>::max();
    return qint32(sum < low ? low : (sum > high ? high : sum));
}
