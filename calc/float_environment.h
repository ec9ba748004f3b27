#pragma once
// Where the calculation computes on the x87 unit (RC_EXTENDED_X87), the unit
// must compute with a 64-bit significand and round to nearest, and every
// fault must be masked (x87 and SSE): the calculation detects faults by
// checking operands and results, so a trap would only crash the program.
// Linux starts that way, Windows need not (its 64-bit programs may start
// with a 53-bit precision); the program checks and sets it once at start-up
// rather than assume it, as also a library loaded into the process may have
// changed it.
//
// Where the integer model is used, the calculation reads and changes no
// floating-point unit state at all (it rounds no floating-point results of
// its own), so there is nothing to set.

namespace calc {

// x87 path: sets extended precision, round-to-nearest and every fault
// masked (x87 and SSE); returns true when the unit already was in that
// state. Integer model: does nothing and returns true.
bool EnsureFloatEnvironment();

} // namespace calc
