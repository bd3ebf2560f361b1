// SPDX-License-Identifier: GPL-3.0-or-later
// One generator for the whole program, used from the user-interface thread only.
#include "random.h"

#include <chrono>
#include <random>

namespace {
std::mt19937 &generator()
{
    static std::mt19937 gen(highResolutionSeed());
    return gen;
}
} // namespace

std::uint32_t highResolutionSeed()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks));
}

int Random(int n)
{
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(generator());
}

void Randomize()
{
    generator().seed(highResolutionSeed());
}
