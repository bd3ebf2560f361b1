// SPDX-License-Identifier: GPL-3.0-or-later
// Timings of the playfield's hot paths at 40-pixel cells: a move (erase and draw), a turn, a hard
// drop, a lock that clears four rows with its full repaint, and a full repaint alone.
#include "playfield/T_stakko.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {
std::unique_ptr<TSTAKKO> makeWell()
{
    auto well = std::make_unique<TSTAKKO>(nullptr);
    well->SET_SIL(true);
    well->SET_SFC(true);
    well->SET_BLOCK_TYPE(btButton);
    well->SET_SQUARE_DIM(40);
    well->show();
    well->SET_SCREEN(0);
    return well;
}

// Four rows full but for column 5, where the upright bar falls.
void layFourRows(TSTAKKO &well)
{
    // Each iteration of BM_LockClearingFourRows calls this first, so the four rows are laid again
    // after the previous iteration's lock has cleared them.
    well.SET_SCREEN(0);
    using namespace Catalogue;
    for (int r = WellRows - 4; r < WellRows; ++r)
        for (int c = 0; c < WellColumns; ++c)
            if (c != 5)
                well.P(c, r, PieceColours[std::size_t(c + r) % PieceColours.size()]);
}

void BM_Move(benchmark::State &state)
{
    auto well = makeWell();
    well->NEW_GAME();
    well->MakeObj(7);
    // The eight steps down happen before the timed loop, so only the sideways moves are measured.
    for (int n = 0; n < 8; ++n)
        well->MOVE_DOWN();
    // Alternating left and right keeps the piece moving between two columns instead of drifting to
    // a wall.
    bool left = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(left ? well->MOVE_LEFT() : well->MOVE_RIGHT());
        left = !left;
    }
}
BENCHMARK(BM_Move);

void BM_Turn(benchmark::State &state)
{
    auto well = makeWell();
    well->NEW_GAME();
    well->MakeObj(2);
    for (int n = 0; n < 8; ++n)
        well->MOVE_DOWN();
    for (auto _ : state)
        well->ROTATE_LEFT();
}
BENCHMARK(BM_Turn);

void BM_HardDrop(benchmark::State &state)
{
    auto well = makeWell();
    for (auto _ : state) {
        // NEW_GAME and MakeObj are left out of the timing; only SEND_BOTTOM is measured.
        state.PauseTiming();
        well->NEW_GAME();
        well->MakeObj(4);
        state.ResumeTiming();
        benchmark::DoNotOptimize(well->SEND_BOTTOM());
    }
}
BENCHMARK(BM_HardDrop);

void BM_LockClearingFourRows(benchmark::State &state)
{
    auto well = makeWell();
    for (auto _ : state) {
        // All the setup up to the hard drop is untimed; only the MOVE_DOWN that locks the piece
        // and clears the rows is measured.
        state.PauseTiming();
        layFourRows(*well);
        well->NEW_GAME();
        well->MakeObj(4);
        well->SEND_BOTTOM();
        state.ResumeTiming();
        benchmark::DoNotOptimize(well->MOVE_DOWN());
    }
    // This check sees only the last iteration's result and marks the whole run as failed if it did
    // not clear four rows.
    if (well->LastDeletedLine() != 4)
        state.SkipWithError("the lock did not clear four rows");
}
BENCHMARK(BM_LockClearingFourRows);

void BM_FullRepaint(benchmark::State &state)
{
    auto well = makeWell();
    well->SET_SCREEN(5);
    for (auto _ : state)
        well->Paint();
}
BENCHMARK(BM_FullRepaint);
} // namespace

int main(int argc, char **argv)
{
    // An existing QT_QPA_PLATFORM is kept; otherwise the offscreen platform lets the widgets run
    // without a display.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
