// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide pseudo-random generator and its reseeding from the high-resolution clock: one
// generator for the whole program, used from the user-interface thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <random>

// The low 32 bits of the high-resolution clock.
inline std::uint32_t highResolutionSeed()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks));
}

// The one generator; an inline function's static is one object in the whole program.
inline std::mt19937 &RandomGenerator()
{
    static std::mt19937 generator(highResolutionSeed());
    return generator;
}

// A uniform integer from 0 to n - 1; 0 when n is not positive.
inline int Random(int n)
{
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(RandomGenerator());
}

// Reseeds the generator from the low 32 bits of the high-resolution clock.
inline void Randomize()
{
    RandomGenerator().seed(highResolutionSeed());
}
