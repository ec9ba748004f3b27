#pragma once
// calc::Extended, the 80-bit extended format every step of the calculation
// computes its intermediates in: the x87 unit where the build uses it
// (RC_EXTENDED_X87, x86 only), the integer model everywhere else. Both give
// the same bits; the fuzz target "extended" compares them.

#if RC_EXTENDED_X87
#include "calc/x87_extended.h"
#else
#include "calc/soft_extended.h"
#endif

namespace calc {

#if RC_EXTENDED_X87
using Extended = X87Extended;
#else
using Extended = SoftExtended;
#endif

} // namespace calc
