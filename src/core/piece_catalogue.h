// SPDX-License-Identifier: GPL-3.0-or-later
// The piece catalogue and the well: the size of the well, the shape of every piece kind in its
// 4 x 4 box, the seven piece colours with the highlight and shadow of their bevelled cells, and
// the quarter turn of a cell of the box. This is the one place these facts are written; the
// playfield, the game rules and the asset generator all read them from here, so it stays free of
// Qt. tests/core/tst_piece_catalogue.cpp holds them once more as literals, so that a slip here
// fails a test rather than changing the game.
#pragma once

#include "core/tcolor.h"

#include <array>

namespace Catalogue {

// The well: columns 0 (left) to WellColumns - 1, rows 0 (top) to WellRows - 1.
inline constexpr int WellColumns = 10;
inline constexpr int WellRows = 20;

// Side of the square box that holds a piece, in cells.
inline constexpr int BoxSide = 4;

// Kinds are 1 to LastKind. Kinds 1 to KindsInPlay are the pieces of a normal game, each in its
// own fixed colour; the others take a colour drawn at random each time they are built.
// assets/CMakeLists.txt reads the KindsInPlay line for the names of the next-piece pictures.
inline constexpr int LastKind = 15;
inline constexpr int KindsInPlay = 7;

// Each kind in its base orientation: the rows of its box, top row first, 'X' a filled cell.
using Shape = std::array<const char *, BoxSide>;
inline constexpr std::array<Shape, LastKind + 1> Shapes {{
    {"....", "....", "....", "...."}, // no kind 0
    {"....", ".XX.", ".XX.", "...."}, // 1 square
    {".X..", ".X..", ".XX.", "...."}, // 2 L
    {"..X.", "..X.", ".XX.", "...."}, // 3 J
    {".X..", ".X..", ".X..", ".X.."}, // 4 bar of four
    {"....", "XX..", ".XX.", "...."}, // 5 Z
    {"....", ".XX.", "XX..", "...."}, // 6 S
    {"....", ".X..", "XXX.", "...."}, // 7 T
    {"....", "X.X.", "XXX.", "...."}, // 8 U
    {"....", "X.X.", "XXX.", "X.X."}, // 9 H
    {"....", "X.X.", "XXX.", ".X.."}, // 10 six cells
    {"X.X.", "X.X.", "X.X.", "X.X."}, // 11 two bars, one column apart
    {"XXXX", "X..X", "X..X", "XXXX"}, // 12 hollow frame
    {"....", ".X..", "XXX.", ".X.."}, // 13 plus
    {"....", "X.X.", ".X..", "X.X."}, // 14 diagonal cross
    {"X.X.", "...X", "X...", ".X.X"}, // 15 six scattered cells
}};

// Whether box cell (column, row) of a kind (1 to LastKind) is filled in the base orientation.
constexpr bool IsFilled(int kind, int column, int row)
{
    return Shapes[std::size_t(kind)][std::size_t(row)][column] == 'X';
}

// The colours of kinds 1 to KindsInPlay, in kind order.
inline constexpr std::array<TColor, KindsInPlay> PieceColours {
    0xAFAF00, // 1 dark cyan
    0x09AFAF, // 2 dark yellow
    0xAF00AF, // 3 dark magenta
    0x0000AF, // 4 dark red
    0x00AF00, // 5 dark green
    0xAF0000, // 6 dark blue
    0xAFAFAF, // 7 grey
};

// The light top-left and the dark bottom-right edge of a bevelled cell in each piece colour, in
// the order of PieceColours.
struct Bevel
{
    TColor highlight;
    TColor shadow;
};
inline constexpr std::array<Bevel, KindsInPlay> PieceBevels {{
    {clAqua, 0x8F8F00},
    {clYellow, 0x008F8F},
    {clFuchsia, 0x8F008F},
    {clRed, 0x00008F},
    {clLime, 0x008F00},
    {clBlue, 0x8F0000},
    {clWhite, 0x848484},
}};

// A cell of the box, column 0 at the left and row 0 at the top.
struct BoxCell
{
    int column;
    int row;
    friend constexpr bool operator==(BoxCell, BoxCell) = default;
};

// Where a quarter turn of the whole box takes one of its cells. Rows count downwards, so a turn
// to the left is anticlockwise on screen: the top-right corner goes to the top left.
constexpr BoxCell TurnedLeft(BoxCell c)
{
    return {c.row, BoxSide - 1 - c.column};
}
constexpr BoxCell TurnedRight(BoxCell c)
{
    return {BoxSide - 1 - c.row, c.column};
}

} // namespace Catalogue
