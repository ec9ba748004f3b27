#pragma once
// Where the calculation computes on the x87 unit (RC_EXTENDED_X87), the unit
// must compute with a 64-bit significand and round to nearest. Linux starts
// that way; the program checks and sets it once at start-up rather than
// assume it. Exception masks are never touched: faults are detected by
// checking operands and results, never trapped.
//
// Where the integer model is used, the calculation reads and changes no
// floating-point unit state at all (it rounds no floating-point results of
// its own), so there is nothing to set.

namespace calc {

// x87 path: sets extended precision and round-to-nearest (x87 and SSE),
// keeping every fault masked; returns true when the unit already was in
// that state. Integer model: does nothing and returns true.
bool EnsureFloatEnvironment();

} // namespace calc
