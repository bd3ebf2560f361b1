// The random junk rows that a new game can start with.
#pragma once

#include "colors.h"

#include <QtGlobal>
#include <array>
#include <functional>
#include <vector>

// The colours of the piece kinds 1 to 7, in kind order, that starting-row cells are painted in.
inline constexpr std::array<TColor, 7> StartRowColours {
    0xAFAF00, 0x09AFAF, 0xAF00AF, 0x0000AF, 0x00AF00, 0xAF0000, 0xAFAFAF};

// One cell of the 10 x 20 well (column 0 at the left, row 19 at the bottom) for SET_PIECE.
struct CellToSet
{
    int column = 0;
    int row = 0;
    TColor colour = 0;

    friend bool operator==(const CellToSet &, const CellToSet &) = default;
};

// The cells of `count` starting rows, bottom row first, drawing numbers from `next`: per row a
// hole column, then for each other column one draw whose odd value fills the cell, and for a
// filled cell one more draw for its colour. Every row keeps its hole, so none is ever full. At
// most the 20 rows of the well are filled; a count below 1 fills none and draws nothing.
std::vector<CellToSet> startingRowCells(int count, const std::function<quint32()> &next);

// The same with a generator seeded afresh from the high-resolution clock on every call.
std::vector<CellToSet> buildStartingRowCells(int count);
