// SPDX-License-Identifier: GPL-3.0-or-later
// GameCounters: the score and row counts of one game and how each lock, move and drop changes
// them. The main window keeps the values in its own fields and hands them to these operations.
#pragma once

#include <QtGlobal>

struct GameCounters
{
    qint32 score = 0;
    qint32 lines = 0; // rows cleared in the game
    qint32 levelLines = 0; // rows cleared and not yet used up by a level-up
    qint32 levelStep = 0; // factor of the next level-up threshold
    qint32 dropBonus = 0; // moves and turns made on the falling piece, as a non-positive number

    // The counters of a new game at a level index: all zero but the level step, which is the
    // starting level index until the first level-up.
    static GameCounters newGame(qint32 startLevel);

    // A move or turn key: the piece is worth one point less at the next lock (above the first
    // level, and never less than the minimum).
    void chargeMove();

    // A hard drop that fell `rows` rows: one point for each, at once.
    void addDrop(qint32 rows);

    // One piece locked at `level` (index 0 to 9) and cleared `rows` rows: the lock reward and the
    // bonus for the rows go to the score, the move count starts again, the rows are counted, and
    // when they pass the threshold the level-up uses them up. Returns whether the level rises by
    // one; the caller sets the new level.
    bool lock(qint32 level, qint32 noPreview, qint32 rows);

    friend bool operator==(const GameCounters &, const GameCounters &) = default;
};
