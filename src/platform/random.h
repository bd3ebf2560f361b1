// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide pseudo-random generator and its reseeding from the high-resolution clock.
#pragma once

#include <cstdint>

// A uniform integer from 0 to n - 1; 0 when n is not positive.
int Random(int n);
// Reseeds the generator from the low 32 bits of the high-resolution clock.
void Randomize();
// The low 32 bits of the high-resolution clock.
std::uint32_t highResolutionSeed();
