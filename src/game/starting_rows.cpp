// SPDX-License-Identifier: GPL-3.0-or-later
// Starting rows. The draws come in a fixed order (hole, then per column the fill draw and, for a
// filled cell, the colour draw), so that a scripted generator pins every cell down.
#include "game/starting_rows.h"

#include "core/random.h"

#include <algorithm>
#include <random>

namespace {
constexpr int wellColumns = Catalogue::WellColumns;
constexpr int wellRows = Catalogue::WellRows;
constexpr auto &colours = Catalogue::PieceColours;
} // namespace

std::vector<CellToSet> startingRowCells(int count, const std::function<quint32()> &next)
{
    const int rows = std::clamp(count, 0, wellRows);
    std::vector<CellToSet> cells;
    cells.reserve(std::size_t(rows) * (wellColumns - 1));
    for (int i = 0; i < rows; ++i) {
        const int row = wellRows - 1 - i;
        const auto hole = int(next() % wellColumns);
        for (int column = 0; column < wellColumns; ++column) {
            if (column == hole)
                continue;
            if (next() % 2 == 1)
                cells.push_back({column, row, colours[next() % colours.size()]});
        }
    }
    return cells;
}

std::vector<CellToSet> buildStartingRowCells(int count)
{
    std::mt19937 generator(highResolutionSeed());
    return startingRowCells(count, [&generator] { return quint32(generator()); });
}
