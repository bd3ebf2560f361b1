// SPDX-License-Identifier: GPL-3.0-or-later
// TSTAKKO: the collision rule, moves, turns, drops, locks, line clears and cells set from outside.
//
// Positions arrive as any integers from callers, so every sum of a position and an offset is
// taken in 64 bits and every array access is checked against the well's bounds.
#include "playfield/T_stakko.h"

#include "core/random.h"
#include "widgets/message_box.h"

#include <algorithm>
#include <climits>

using namespace Catalogue;

namespace {
constexpr int Columns = WellColumns;
constexpr int Rows = WellRows;

// The direction codes of CAN_MOVE.
enum Direction : int { Down = 0, Right = 1, Left = 2, Here = -1 };

// The turn code of RUOTA_PEZZO for a clockwise quarter turn; any other turns anticlockwise.
constexpr int Clockwise = 2;
constexpr int Anticlockwise = 1;

bool inWell(long long column, long long row)
{
    return column >= 0 && column < Columns && row >= 0 && row < Rows;
}
} // namespace

bool TSTAKKO::POSI(int column, int row, int i, int j) const
{
    return cellFits(FPieceCells, column, row, i, j);
}

bool TSTAKKO::cellFits(const TColor box[BoxSide][BoxSide], int column, int row, int i, int j) const
{
    if (i < 0 || i >= BoxSide || j < 0 || j >= BoxSide || !filled(box[i][j]))
        return true;
    const long long x = (long long)column + i;
    const long long y = (long long)row + j;
    if (x < 0 || x >= Columns || y >= Rows)
        return false;
    return y < 0 || !filled(FGrid[x][y]);
}

bool TSTAKKO::CAN_MOVE(const int direction, const int column, const int row) const
{
    long long x = column;
    long long y = row;
    switch (direction) {
    case Down:
        ++y;
        break;
    case Right:
        ++x;
        break;
    case Left:
        --x;
        break;
    default:
        break;
    }
    // A box pushed past the range of int has nowhere to go.
    if (x < INT_MIN || x > INT_MAX || y < INT_MIN || y > INT_MAX)
        return false;
    for (int i = 0; i < BoxSide; ++i)
        for (int j = 0; j < BoxSide; ++j)
            if (!POSI(int(x), int(y), i, j))
                return false;
    return true;
}

bool TSTAKKO::lockOut() const
{
    // A lock ends the game when the piece has cells above the well or does not fit where it is
    // (which only happens to a piece stepped on after the game was already blocked).
    for (int i = 0; i < BoxSide; ++i)
        for (int j = 0; j < BoxSide; ++j)
            if (filled(FPieceCells[i][j]) && (long long)FPieceY + j < 0)
                return true;
    return !CAN_MOVE(Here, FPieceX, FPieceY);
}

int TSTAKKO::MOVE_DOWN()
{
    if (CAN_MOVE(Down, FPieceX, FPieceY)) {
        DISEGNA_PEZZO(FPieceX, FPieceY, false);
        if (FPieceY < INT_MAX) // only an empty box (before the first game) can fall this far
            ++FPieceY;
        DISEGNA_PEZZO(FPieceX, FPieceY, true);
        return CAN_MOVE(Down, FPieceX, FPieceY) ? DropMoved : DropResting;
    }

    const bool gameOver = lockOut();
    SALVA_PEZZO(FPieceX, FPieceY);
    FLastDeletedLine = FULL_LINES(FPieceY);
    FPieceX = EntryColumn;
    FPieceY = -1;
    FCurrentPiece = FNextPiece;
    FNextPiece = 1 + Random(FNumberOfType - 1);
    if (FShowNextpiece) {
        MakeObj(FNextPiece);
        SHOW_NEXT();
    }
    MakeObj(FCurrentPiece);
    ++FNumberOfPieces;
    return (!gameOver && CAN_MOVE(Down, EntryColumn, -1)) ? DropLocked : DropBlocked;
}

bool TSTAKKO::MOVE_LEFT()
{
    if (!CAN_MOVE(Left, FPieceX, FPieceY))
        return false;
    DISEGNA_PEZZO(FPieceX, FPieceY, false);
    --FPieceX;
    DISEGNA_PEZZO(FPieceX, FPieceY, true);
    return true;
}

bool TSTAKKO::MOVE_RIGHT()
{
    if (!CAN_MOVE(Right, FPieceX, FPieceY))
        return false;
    DISEGNA_PEZZO(FPieceX, FPieceY, false);
    ++FPieceX;
    DISEGNA_PEZZO(FPieceX, FPieceY, true);
    return true;
}

void TSTAKKO::ROTATE_LEFT()
{
    DISEGNA_PEZZO(FPieceX, FPieceY, false);
    RUOTA_PEZZO(Anticlockwise, FPieceX, FPieceY, FPieceCells);
    DISEGNA_PEZZO(FPieceX, FPieceY, true);
}

void TSTAKKO::ROTATE_RIGHT()
{
    DISEGNA_PEZZO(FPieceX, FPieceY, false);
    RUOTA_PEZZO(Clockwise, FPieceX, FPieceY, FPieceCells);
    DISEGNA_PEZZO(FPieceX, FPieceY, true);
}

void TSTAKKO::RUOTA_PEZZO(
    const int turn, const int column, const int row, TColor box[BoxSide][BoxSide]) const
{
    if (!box)
        return;
    TColor turned[BoxSide][BoxSide];
    for (int i = 0; i < BoxSide; ++i) {
        for (int j = 0; j < BoxSide; ++j) {
            const BoxCell to = turn == Clockwise ? TurnedRight({i, j}) : TurnedLeft({i, j});
            turned[to.column][to.row] = box[i][j];
        }
    }
    // The turned box must fit where the box stands, by the rule of POSI.
    for (int i = 0; i < BoxSide; ++i)
        for (int j = 0; j < BoxSide; ++j)
            if (!cellFits(turned, column, row, i, j))
                return;
    std::copy(&turned[0][0], &turned[0][0] + BoxSide * BoxSide, &box[0][0]);
}

int TSTAKKO::SEND_BOTTOM()
{
    DISEGNA_PEZZO(FPieceX, FPieceY, false);
    int n = 0;
    while (FPieceY < INT_MAX && CAN_MOVE(Down, FPieceX, FPieceY)) {
        ++FPieceY;
        ++n;
        if (FPieceY >= Rows) // only an empty box gets here: nothing below can stop it
            break;
    }
    DISEGNA_PEZZO(FPieceX, FPieceY, true);
    return n;
}

void TSTAKKO::SALVA_PEZZO(int column, int row)
{
    for (int i = 0; i < BoxSide; ++i) {
        for (int j = 0; j < BoxSide; ++j) {
            const long long x = (long long)column + i;
            const long long y = (long long)row + j;
            // Cells outside the well (above it, after a lock-out) have nowhere to go.
            if (filled(FPieceCells[i][j]) && inWell(x, y))
                FGrid[x][y] = FPieceCells[i][j];
        }
    }
}

int TSTAKKO::FULL_LINES(int row)
{
    int n = 0;
    for (long long r = row; r < (long long)row + BoxSide; ++r) {
        if (r < 0 || r >= Rows)
            continue;
        bool full = true;
        for (int c = 0; c < Columns && full; ++c)
            full = filled(FGrid[c][r]);
        if (!full)
            continue;
        ++n;
        for (auto &column : FGrid) {
            std::copy_backward(column.begin(), column.begin() + r, column.begin() + r + 1);
            column[0] = FBackGroundColor;
        }
    }
    if (n > 0)
        Paint();
    return n;
}

void TSTAKKO::SET_PIECE(int column, int row, TColor colour)
{
    if (column < 0 || column >= Columns || row < -1 || row >= Rows) {
        ShowMessage(tr(OutOfRangeMessage));
        return;
    }
    int r = row;
    if (row == -1) {
        r = 0;
        while (r != Rows - 1 && !filled(FGrid[column][r + 1]))
            ++r;
    }
    FGrid[column][r] = colour;
    QUADRATO(column, r, colour);
    FLastDeletedLine = FULL_LINES(r);
}

void TSTAKKO::INSERT_LINE(int hole, TColor colour)
{
    if (hole < 0 || hole >= Columns) {
        ShowMessage(tr(OutOfRangeMessage));
        return;
    }
    if (colour == FBackGroundColor) {
        ShowMessage(tr("The color line must be different than BackGroundColor..."));
        return;
    }
    for (int c = 0; c < Columns; ++c) {
        std::copy(FGrid[c].begin() + 1, FGrid[c].end(), FGrid[c].begin());
        FGrid[c][Rows - 1] = c == hole ? FBackGroundColor : colour;
    }
    Paint();
}

int TSTAKKO::GET_FREE_LINES(bool highlight)
{
    int result = 0;
    for (int r = 0; r < Rows; ++r) {
        bool free = true;
        for (int c = 0; c < Columns && free; ++c)
            free = !filled(FGrid[c][r]);
        if (!free)
            continue;
        result = r + 1;
        if (highlight) {
            syncSurface();
            FCanvas.setPenColour(clWhite);
            FCanvas.setBrushColour(FBackGroundColor);
            FCanvas.Rectangle(0, (long long)r * FCellHeight, (long long)Columns * FCellWidth,
                (long long)(r + 1) * FCellHeight);
        }
    }
    return result;
}

void TSTAKKO::MAKE_SCREEN()
{
    Randomize();
    const int colours = int(std::size(COLORI));
    auto lay = [this, colours](int c, int r) { P(c, r, COLORI[Random(colours)]); };
    constexpr int bottom = Rows - 1;
    constexpr int right = Columns - 1;
    switch (FScreenNumber) {
    case 1: // two side walls, eight rows high
    case 2: // and two inner posts, six rows high
        for (int r = bottom - 7; r <= bottom; ++r) {
            lay(0, r);
            lay(right, r);
        }
        if (FScreenNumber == 2) {
            for (int r = bottom - 5; r <= bottom; ++r) {
                lay(3, r);
                lay(right - 3, r);
            }
        }
        break;
    case 3: // 21 cells scattered over the bottom five rows, never in the last column
        for (int k = 0; k < 21; ++k) {
            const TColor colour = COLORI[Random(colours)];
            const int r = bottom - Random(5);
            const int c = Random(right);
            P(c, r, colour);
        }
        break;
    case 4: // a cross of two diagonals, as tall as the well is wide
        for (int k = 0; k < Columns; ++k) {
            const int r = Rows - Columns + k;
            lay(k, r);
            lay(right - k, r);
        }
        break;
    case 5: // a chequerboard over the bottom six rows
        for (int c = 0; c < Columns; ++c)
            for (int r = bottom - 5; r <= bottom; ++r)
                if ((c + r) % 2 == 0)
                    lay(c, r);
        break;
    default:
        break;
    }
    Paint();
}

void TSTAKKO::P(int column, int row, TColor colour)
{
    if (inWell(column, row))
        FGrid[column][row] = colour;
    QUADRATO(column, row, colour);
}
