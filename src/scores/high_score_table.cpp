// SPDX-License-Identifier: GPL-3.0-or-later
// Insertion into and clearing of the high-score table.
#include "scores/high_score_table.h"

#include <utility>

// The row is not checked, so callers must pass 0 to 10.
HighScoreEntry EntryAt(const HighScoreTable &table, int row)
{
    return {table.Names[row], table.Scores[row], table.StartLevels[row], table.EndLevels[row],
        table.Lines[row]};
}

void SetEntry(HighScoreTable &table, int row, const HighScoreEntry &entry)
{
    table.Names[row] = entry.Name;
    table.Scores[row] = entry.Score;
    table.StartLevels[row] = entry.StartLevel;
    table.EndLevels[row] = entry.EndLevel;
    table.Lines[row] = entry.Lines;
}

bool EntersHighScores(const HighScoreTable &table, qint32 score)
{
    // If row 9 holds 500, a score of 500 stays out and 501 enters.
    return score > table.Scores[HighScoreRows - 1];
}

bool IsNewBestScore(const HighScoreTable &table, qint32 score)
{
    return score > table.Scores[0];
}

void InsertHighScore(HighScoreTable &table, qint32 &newEntryRow)
{
    // The candidate starts in slot 10 and is tracked as it bubbles upward.
    newEntryRow = CandidateSlot;
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int i = 0; i < CandidateSlot; ++i) {
            if (table.Scores[i] < table.Scores[i + 1]) {
                // Example: rows 8 and 9 hold 800 and 600 and the candidate holds 700. The first
                // pass swaps slots 9 and 10 and sets newEntryRow to 9. The next pass finds 800 not
                // less than 700 and exchanges nothing.
                if (newEntryRow == i + 1)
                    newEntryRow = i;
                std::swap(table.Names[i], table.Names[i + 1]);
                std::swap(table.Scores[i], table.Scores[i + 1]);
                std::swap(table.StartLevels[i], table.StartLevels[i + 1]);
                std::swap(table.EndLevels[i], table.EndLevels[i + 1]);
                std::swap(table.Lines[i], table.Lines[i + 1]);
                exchanged = true;
            }
        }
    }
}

void ClearHighScores(HighScoreTable &table)
{
    // Slot 10 keeps whatever the last insertion left there.
    for (int row = 0; row < HighScoreRows; ++row)
        SetEntry(table, row, HighScoreEntry {});
}

QString BestScoreText(const HighScoreTable &table)
{
    // After ClearHighScores this gives "0".
    return QString::number(table.Scores[0]);
}
