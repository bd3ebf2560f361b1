// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the ten best games with its candidate slot, and the rules that change it.
#pragma once

#include <QString>
#include <array>

inline constexpr int HighScoreRows = 10;
inline constexpr int CandidateSlot = HighScoreRows;
inline constexpr qint32 NoNewEntry = -1; // FNewEntryRow when no row is to be marked

// Five parallel arrays of 11: rows 0 (best) to 9 are the table; slot 10 is the candidate, the
// game that has just ended, and after an insertion the entry that dropped out.
struct HighScoreTable
{
    std::array<QString, HighScoreRows + 1> Names;
    std::array<qint32, HighScoreRows + 1> Scores {}, StartLevels {}, EndLevels {}, Lines {};
};

// One row of the table: the five elements with the same index.
struct HighScoreEntry
{
    QString Name;
    qint32 Score = 0, StartLevel = 0, EndLevel = 0, Lines = 0;
    friend bool operator==(const HighScoreEntry &, const HighScoreEntry &) = default;
};

HighScoreEntry EntryAt(const HighScoreTable &table, int row);
void SetEntry(HighScoreTable &table, int row, const HighScoreEntry &entry);

// Whether a finished game with this score enters the table: it must beat row 9 (equal is not
// enough).
bool EntersHighScores(const HighScoreTable &table, qint32 score);

// Whether a game with this score beats row 0, the best score (equal is not enough).
bool IsNewBestScore(const HighScoreTable &table, qint32 score);

// Moves the candidate in slot 10 to its place by bubble passes over all 11 slots, descending by
// score, exchanging only when the upper score is strictly less, so among equal scores older
// entries stay above. newEntryRow ends as the candidate's new index (10: it stayed where it was).
void InsertHighScore(HighScoreTable &table, qint32 &newEntryRow);

// Empties rows 0 to 9; the candidate slot is left alone.
void ClearHighScores(HighScoreTable &table);

// The text of the best-score label: the score of row 0 in plain decimal.
QString BestScoreText(const HighScoreTable &table);
