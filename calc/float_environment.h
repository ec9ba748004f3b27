#pragma once
// The x87 unit must compute with a 64-bit significand and round to nearest.
// Linux starts that way; the program checks and sets it once at start-up
// rather than assume it. Exception masks are never touched: faults are
// detected by checking operands and results, never trapped.

namespace calc {

// Sets extended precision and round-to-nearest (x87 and SSE), keeping every
// fault masked. Returns true when the unit already was in that state.
bool EnsureFloatEnvironment();

} // namespace calc
