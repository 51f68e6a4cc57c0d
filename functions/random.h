// The program's one random generator, shared by the worksheet's random
// functions and the macro language's Rnd and Randomize.
//
// A 48-bit linear congruential generator: each step sets
// state = (state * 0x5DEECE66D + 11) mod 2^48.  The state is seeded from
// the millisecond tick count on first use unless SeedRandomState ran first.
#pragma once

#include "platform/wintypes.h"

extern u64 RandomState;

// Steps the generator and returns the top bits of the 48 (bits <= 32).
u32 RandomNextBits(i32 bits);
// A double in [0, 1) from two steps: 26 and 27 bits.
double RandomDouble();
// Stores seed whole as the state; the next step uses its low 48 bits.
void SeedRandomState(u64 seed);
