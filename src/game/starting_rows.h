// SPDX-License-Identifier: GPL-3.0-or-later
// The random junk rows that a new game can start with.
#pragma once

#include "core/piece_catalogue.h"

#include <QtGlobal>
#include <array>
#include <functional>
#include <vector>

// One cell of the well (column 0 at the left, the last row at the bottom) for SET_PIECE.
struct CellToSet
{
    int column = 0;
    int row = 0;
    TColor colour = 0;

    friend bool operator==(const CellToSet &, const CellToSet &) = default;
};

// The cells of `count` starting rows, bottom row first, drawing numbers from `next`: per row a
// hole column, then for each other column one draw whose odd value fills the cell, and for a
// filled cell one more draw for its colour, one of the piece colours. Every row keeps its hole,
// so none is ever full. At most every row of the well is filled; a count below 1 fills none and
// draws nothing.
std::vector<CellToSet> startingRowCells(int count, const std::function<quint32()> &next);

// The same with a generator seeded afresh from the high-resolution clock on every call.
std::vector<CellToSet> buildStartingRowCells(int count);
