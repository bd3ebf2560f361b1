// SPDX-License-Identifier: GPL-3.0-or-later
// Wells as ASCII pictures for the playfield tests: rows joined by '/', top row first,
// 'X' a filled cell and '.' an empty one. Only the rows given are compared or laid, counted
// from the bottom of the well, so a fixture shows just the rows that matter.
#pragma once

#include "playfield/T_stakko.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace WellFixture {
using Catalogue::WellColumns;
using Catalogue::WellRows;

inline constexpr TColor Junk = 0x00AF00;

// A visible-in-tests well: outlines and fills on, cells of 10 pixels.
inline std::unique_ptr<TSTAKKO> makeWell()
{
    auto well = std::make_unique<TSTAKKO>(nullptr);
    well->SET_SIL(true);
    well->SET_SFC(true);
    well->SET_SQUARE_DIM(10);
    return well;
}

// Empties the well and lays the picture's rows at its bottom.
inline void lay(TSTAKKO &well, const QString &picture)
{
    well.SET_SCREEN(0);
    const QStringList rows = picture.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const int top = WellRows - int(rows.size());
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < WellColumns && c < rows[r].size(); ++c)
            if (rows[r][c] == QLatin1Char('X'))
                well.P(c, top + r, Junk);
}

// The bottom `rowCount` rows of the well as a picture.
inline QString bottomRows(const TSTAKKO &well, int rowCount)
{
    QStringList rows;
    for (int r = WellRows - rowCount; r < WellRows; ++r) {
        QString line;
        for (int c = 0; c < WellColumns; ++c)
            line += well.CellAt(c, r) == well.BackGroundColor() ? QLatin1Char('.')
                                                                : QLatin1Char('X');
        rows << line;
    }
    return rows.join(QLatin1Char('/'));
}

inline int rowCountOf(const QString &picture)
{
    return int(picture.split(QLatin1Char('/'), Qt::SkipEmptyParts).size());
}

// The falling piece's 4 x 4 box as a picture.
inline QString box(const TSTAKKO &well)
{
    QStringList rows;
    for (int j = 0; j < Catalogue::BoxSide; ++j) {
        QString line;
        for (int i = 0; i < Catalogue::BoxSide; ++i)
            line += well.PieceCellAt(i, j) == well.BackGroundColor() ? QLatin1Char('.')
                                                                     : QLatin1Char('X');
        rows << line;
    }
    return rows.join(QLatin1Char('/'));
}

// Starts a game on the present grid with the given kind falling from its entry place.
inline void start(TSTAKKO &well, int kind)
{
    well.NEW_GAME();
    well.MakeObj(kind);
}

// Plays a script of moves: L left, R right, A turn left, C turn right, B hard drop, D one step
// down. Returns the result of the last D (or -1 when there is none).
inline int play(TSTAKKO &well, const QString &moves)
{
    int last = -1;
    for (const QChar m : moves) {
        switch (m.toLatin1()) {
        case 'L':
            well.MOVE_LEFT();
            break;
        case 'R':
            well.MOVE_RIGHT();
            break;
        case 'A':
            well.ROTATE_LEFT();
            break;
        case 'C':
            well.ROTATE_RIGHT();
            break;
        case 'B':
            well.SEND_BOTTOM();
            break;
        case 'D':
            last = well.MOVE_DOWN();
            break;
        default:
            break;
        }
    }
    return last;
}
} // namespace WellFixture
