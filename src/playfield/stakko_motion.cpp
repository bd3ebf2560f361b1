// TSTAKKO: the collision rule, moves, turns, drops, locks, line clears and cells set from outside.
//
// Positions arrive as any integers from callers, so every sum of a position and an offset is
// taken in 64 bits and every array access is checked against the well's bounds.
#include "T_stakko.h"

#include "message_box.h"
#include "random.h"

#include <algorithm>
#include <climits>

namespace {
constexpr int Columns = 10;
constexpr int Rows = 20;

bool inWell(long long column, long long row)
{
    return column >= 0 && column < Columns && row >= 0 && row < Rows;
}
} // namespace

bool TSTAKKO::POSI(int column, int row, int i, int j) const
{
    if (i < 0 || i > 3 || j < 0 || j > 3 || !filled(FPieceCells[i][j]))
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
    case 0:
        ++y;
        break;
    case 1:
        ++x;
        break;
    case 2:
        --x;
        break;
    default:
        break;
    }
    // A box pushed past the range of int has nowhere to go.
    if (x < INT_MIN || x > INT_MAX || y < INT_MIN || y > INT_MAX)
        return false;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (!POSI(int(x), int(y), i, j))
                return false;
    return true;
}

bool TSTAKKO::lockOut() const
{
    // A lock ends the game when the piece has cells above the well or does not fit where it is
    // (which only happens to a piece stepped on after the game was already blocked).
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (filled(FPieceCells[i][j]) && (long long)FPieceY + j < 0)
                return true;
    return !CAN_MOVE(-1, FPieceX, FPieceY);
}

int TSTAKKO::MOVE_DOWN()
{
    if (CAN_MOVE(0, FPieceX, FPieceY)) {
        DISEGNA_PEZZO(FPieceX, FPieceY, false);
        if (FPieceY < INT_MAX) // only an empty box (before the first game) can fall this far
            ++FPieceY;
        DISEGNA_PEZZO(FPieceX, FPieceY, true);
        return CAN_MOVE(0, FPieceX, FPieceY) ? DropMoved : DropResting;
    }

    const bool gameOver = lockOut();
    SALVA_PEZZO(FPieceX, FPieceY);
    FLastDeletedLine = FULL_LINES(FPieceY);
    FPieceX = 4;
    FPieceY = -1;
    FCurrentPiece = FNextPiece;
    FNextPiece = 1 + Random(FNumberOfType - 1);
    if (FShowNextpiece) {
        MakeObj(FNextPiece);
        SHOW_NEXT();
    }
    MakeObj(FCurrentPiece);
    ++FNumberOfPieces;
    return (!gameOver && CAN_MOVE(0, 4, -1)) ? DropLocked : DropBlocked;
}

bool TSTAKKO::MOVE_LEFT()
{
    if (!CAN_MOVE(2, FPieceX, FPieceY))
        return false;
    DISEGNA_PEZZO(FPieceX, FPieceY, false);
    --FPieceX;
    DISEGNA_PEZZO(FPieceX, FPieceY, true);
    return true;
}

bool TSTAKKO::MOVE_RIGHT()
{
    if (!CAN_MOVE(1, FPieceX, FPieceY))
        return false;
    DISEGNA_PEZZO(FPieceX, FPieceY, false);
    ++FPieceX;
    DISEGNA_PEZZO(FPieceX, FPieceY, true);
    return true;
}

void TSTAKKO::ROTATE_LEFT()
{
    DISEGNA_PEZZO(FPieceX, FPieceY, false);
    RUOTA_PEZZO(1, FPieceX, FPieceY, FPieceCells);
    DISEGNA_PEZZO(FPieceX, FPieceY, true);
}

void TSTAKKO::ROTATE_RIGHT()
{
    DISEGNA_PEZZO(FPieceX, FPieceY, false);
    RUOTA_PEZZO(2, FPieceX, FPieceY, FPieceCells);
    DISEGNA_PEZZO(FPieceX, FPieceY, true);
}

void TSTAKKO::RUOTA_PEZZO(const int turn, const int column, const int row, TColor box[4][4]) const
{
    if (!box)
        return;
    TColor turned[4][4];
    std::copy(&box[0][0], &box[0][0] + 16, &turned[0][0]);
    const int quarters = turn == 2 ? 3 : 1;
    for (int q = 0; q < quarters; ++q) {
        TColor before[4][4];
        std::copy(&turned[0][0], &turned[0][0] + 16, &before[0][0]);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                turned[c][r] = before[3 - r][c];
    }
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            if (!filled(turned[i][j]))
                continue;
            const long long x = (long long)column + i;
            const long long y = (long long)row + j;
            if (x < 0 || x >= Columns || y >= Rows)
                return;
            if (y >= 0 && filled(FGrid[x][y]))
                return;
        }
    }
    std::copy(&turned[0][0], &turned[0][0] + 16, &box[0][0]);
}

int TSTAKKO::SEND_BOTTOM()
{
    DISEGNA_PEZZO(FPieceX, FPieceY, false);
    int n = 0;
    while (FPieceY < INT_MAX && CAN_MOVE(0, FPieceX, FPieceY)) {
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
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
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
    for (long long r = row; r <= (long long)row + 3; ++r) {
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
    if (column < 0 || column > 9 || row < -1 || row > 19) {
        ShowMessage(QStringLiteral("Value out of range..."));
        return;
    }
    int r = row;
    if (row == -1) {
        r = 0;
        while (r != 19 && !filled(FGrid[column][r + 1]))
            ++r;
    }
    FGrid[column][r] = colour;
    QUADRATO(column, r, colour);
    FLastDeletedLine = FULL_LINES(r);
}

void TSTAKKO::INSERT_LINE(int hole, TColor colour)
{
    if (hole < 0 || hole > 9) {
        ShowMessage(QStringLiteral("Value out of range..."));
        return;
    }
    if (colour == FBackGroundColor) {
        ShowMessage(QStringLiteral("The color line must be different than BackGroundColor..."));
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
            FCanvas.setPenColor(clWhite);
            FCanvas.setBrushColor(FBackGroundColor);
            FCanvas.Rectangle(
                0, (long long)r * FCellHeight, 10LL * FCellWidth, (long long)(r + 1) * FCellHeight);
        }
    }
    return result;
}

void TSTAKKO::MAKE_SCREEN()
{
    Randomize();
    auto lay = [this](int c, int r) { P(c, r, COLORI[Random(14)]); };
    switch (FScreenNumber) {
    case 1:
    case 2:
        for (int r = 12; r <= 19; ++r) {
            lay(0, r);
            lay(9, r);
        }
        if (FScreenNumber == 2) {
            for (int r = 14; r <= 19; ++r) {
                lay(3, r);
                lay(6, r);
            }
        }
        break;
    case 3:
        for (int k = 0; k < 21; ++k) {
            const TColor colour = COLORI[Random(14)];
            const int r = 19 - Random(5);
            const int c = Random(9);
            P(c, r, colour);
        }
        break;
    case 4:
        for (int r = 10; r <= 19; ++r) {
            lay(r - 10, r);
            lay(19 - r, r);
        }
        break;
    case 5:
        for (int c = 0; c < Columns; ++c)
            for (int r = 14; r <= 19; ++r)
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
